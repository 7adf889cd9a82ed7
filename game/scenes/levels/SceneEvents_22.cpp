/*
 * Starts nine shuttles and lets two contacts switch one actor off and on. Actor 1 touching actor
 * 105 fades it out; actor 73 touching actor 74 fades it in at a fixed place.
 */
#include "game/scenes/levels/SceneEvents_22.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/scenes/levels/LevelFrame.h"
#include "game/scenes/levels/ShuttleCycle.h"

namespace scripts {

using brisane::Actor;

namespace {
constexpr int kMusic = 1602;
constexpr int kFaded = 118;
constexpr double kShownX = 3380, kShownY = 1280;

// Slower upward journeys than the first volcano, and no shaking.
constexpr Shuttle kShuttles[] = {
    {825, 681, 680, -20, 439, 440, 2000, false},     {1290, 1321, 1320, -40, 199, 201, 2000, false},
    {828, 281, 280, -20, 79, 80, 2000, false},       {827, 201, 200, -20, 59, 60, 2000, false},
    {823, 1081, 1080, -20, 999, 1000, 2000, false},  {826, 201, 200, -20, 79, 80, 2000, false},
    {824, 1081, 1080, -20, 999, 1000, 2000, false},  {829, 1321, 1320, -20, 1239, 1240, 2000, false},
    {822, 1321, 1320, -20, 1239, 1240, 2000, false},
};

// Calls `body` when the watched actor touches the actor of ID `otherID`.
template <class F> auto whenTouching(int otherID, F body)
{
    return [otherID, body](std::shared_ptr<brisane::Collision> event) {
        // The partner is looked up at each contact, so the handler keeps only its number. The null
        // test on otherActor comes first because a failed lookup would also be null, and two nulls
        // would compare equal and run the body.
        if (event && event->otherActor && event->otherActor == brisane::Script::getActor(otherID)) body();
    };
}
} // namespace

void SceneEvents_22::init()
{
    startLevel();
    resetCoins();
    makeAlwaysSimulated({116});
    playLevelMusic(kMusic);
    for (const Shuttle& s : kShuttles) addShuttleCycle(*this, s);
    if (auto a = getActor(1))
        addCollisionListener(a, whenTouching(105, [] { withActor(kFaded, [](Actor& f) { f.fadeTo(0, 1); }); }));
    if (auto a = getActor(73))
        addCollisionListener(a, whenTouching(74, [] {
            // The target opacity and place are absolute, so a contact reported several times
            // leaves the actor at the same spot.
            withActor(kFaded, [](Actor& f) {
                f.fadeTo(1, 1);
                f.setX(kShownX);
                f.setY(kShownY);
            });
        }));
    addExitToMap(*this, 0);
}

const fw::ClassInfo& SceneEvents_22::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_22").build();
    return info;
}

} // namespace scripts
