/*
 * Runs the second scene of a level and hands its state back through two game attributes. Loading
 * stores x 8820 in PlayerX, leaving by region 0 sets Checkpoint, and SceneEvents_82 acts on both.
 * Region 1 starts the fall of actors that are kept simulated from the start.
 */
#include "game/scenes/levels/SceneEvents_83.h"

#include "engine/models/Actor.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;

namespace {
constexpr int kMusic = 1327;
constexpr int kFirstScene = 82;
constexpr int kFallingType = 1325;
constexpr double kHereX = 8820;
constexpr double kFallSpeed = 4;
constexpr double kFadeSeconds = 1;

} // namespace

void SceneEvents_83::init()
{
    startLevel();
    resetCoins();
    forEachLiveActorOfType(kFallingType, [](Actor& a) { a.makeAlwaysSimulate(); });
    // Arriving from the first scene the music goes on; reloading this one restarts it.
    if (isNumber(progress::PlayerX) && numberOf(progress::PlayerX) == kHereX) loopMusic(kMusic);
    // Written only after the test above, which must still see the value from before this load. A
    // reload then finds 8820 and restarts the music.
    setGameAttribute(progress::PlayerX, kHereX);
    onPlayerEnters(*this, 0, [](std::shared_ptr<Actor>) {
        setGameAttribute(progress::Checkpoint, true);
        pause();
        switchScene(kFirstScene, createFadeOut(kFadeSeconds, 0), createFadeIn(kFadeSeconds, 0));
    });
    onPlayerEnters(*this, 1, [this](std::shared_ptr<Actor>) {
        // Without the flag, each new entry would set the speed of the coins again.
        if (_CoinsStarted) return;
        set(_CoinsStarted, true);
        forEachLiveActorOfType(kFallingType, [](Actor& a) { a.setYVelocity(kFallSpeed); });
    });
}

const fw::ClassInfo& SceneEvents_83::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_83")
                                          .attribute("Coins Started", BR_MEMBER(_CoinsStarted))
                                          .attribute("Fade Time", BR_MEMBER(_FadeTime))
                                          .attribute("Time Before Reload", BR_MEMBER(_TimeBeforeReload))
                                          .build();
    return info;
}

} // namespace scripts
