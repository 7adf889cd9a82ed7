#include "game/behaviours/player/Design_16_16_DieinPit.h"

#include "engine/models/Actor.h"
#include "game/behaviours/player/PitFall.h"
#include "game/behaviours/SharedNames.h"

namespace scripts {

namespace {
constexpr int CLEARED_TYPE = 533;
constexpr double ENTER_FADE = 1;        // seconds
constexpr double MUSIC_FADE_AFTER = 3000; // ms after the reload starts
constexpr int LOSE_CHANNEL = 3;
constexpr double MUSIC_FADE = 2; // seconds
} // namespace

void Design_16_16_DieinPit::init()
{
    addWhenUpdatedListener(nullptr, [this] {
        if (fellIntoPit(*actor)) fall();
    });
}

// Repeated every step until the reload's transition starts; only the first
// reload takes effect, and the scene load drops the other tasks.
void Design_16_16_DieinPit::fall()
{
    actor->disableBehavior(behavior_name::Walking);
    actor->disableBehavior(behavior_name::CameraFollowPlayer);
    disableBehaviorForScene(behavior_name::Pause);
    disableBehaviorForScene(behavior_name::PauseWithItems);
    // A copy: the engine's list changes as actors are recycled.
    const auto cleared = *getActorsOfType(getActorType(CLEARED_TYPE));
    for (const auto& a : cleared)
        if (a && !a->dead && !a->recycled) recycleActor(a);
    runLater(_TimeBeforeReload * 1000, [this] { reload(); }, actor);
}

void Design_16_16_DieinPit::reload()
{
    reloadCurrentScene(createFadeOut(_FadeTime), createFadeIn(ENTER_FADE));
    runLater(MUSIC_FADE_AFTER, [] { fadeOutSoundOnChannel(LOSE_CHANNEL, MUSIC_FADE); }, actor);
}

const fw::ClassInfo& Design_16_16_DieinPit::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_16_16_DieinPit")
                                          .attribute("Fade Time", BR_MEMBER(_FadeTime))
                                          .attribute("Time Before Reload", BR_MEMBER(_TimeBeforeReload))
                                          .build();
    return info;
}

} // namespace scripts
