/*
 * Stages four apparitions over two music tracks that loop at the same time. init() starts both
 * loops, the second one silent, and an update listener keeps a companion beside each apparition;
 * entering a region brings that region's apparition into view and crosses the music over. Two more
 * regions end the level and spring a trap.
 */
#include "game/scenes/levels/SceneEvents_8.h"

#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "game/behaviours/progress/SwitchToMapScene.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;

namespace {
constexpr int kMusic = 795, kSecondTrack = 966;
constexpr int kTrapLeftover = 733;
constexpr int kTrapRegion = 5;
constexpr double kCrossoverSeconds = 2;
constexpr double kShownY = 100, kShownAlpha = 0.8, kFadeInSeconds = 2;
constexpr double kCompanionRaise = 80;

// Each apparition waits above the scene until the player reaches its region.
struct Apparition {
    int region, actor, companion;
    double companionDx;
};
constexpr Apparition kApparitions[] = {{0, 21, 1253, 270}, {1, 52, 1254, 280}, {2, 86, 1255, 280}, {3, 132, 1256, 290}};
} // namespace

void SceneEvents_8::init()
{
    startLevel();
    resetCoins();
    loopMusic(kMusic, MUSIC_CHANNEL);
    // Muted before its loop starts, so the second track is not heard until an apparition fades it
    // in.
    setVolumeForChannel(0, SECOND_MUSIC_CHANNEL);
    loopMusic(kSecondTrack, SECOND_MUSIC_CHANNEL);
    makeAlwaysSimulated({116, 134});
    addWhenUpdatedListener(nullptr, [] {
        for (const Apparition& a : kApparitions)
            withActor(a.actor, [&a](Actor& shown) {
                // Derived anew on each update, so a companion follows when its apparition drops:
                // actor 21 at (500, 100) puts 1253 at (770, 20).
                const double x = shown.getX() + a.companionDx, y = shown.getY() - kCompanionRaise;
                withActor(a.companion, [x, y](Actor& c) {
                    c.setX(x);
                    c.setY(y);
                });
            });
    });
    for (const Apparition& a : kApparitions)
        onPlayerEnters(*this, a.region, [id = a.actor](std::shared_ptr<Actor>) {
            withActor(id, [](Actor& shown) {
                if (shown.getY() >= 0) return; // already in view
                shown.setAnimation("Right");
                // Ends the waiting state: y is now 100, so entering the region again returns at
                // the test above.
                shown.setY(kShownY);
                shown.fadeTo(kShownAlpha, kFadeInSeconds);
                fadeInSoundOnChannel(SECOND_MUSIC_CHANNEL, kCrossoverSeconds);
                fadeOutSoundOnChannel(MUSIC_CHANNEL, kCrossoverSeconds);
            });
        });
    onPlayerEnters(*this, 4, [](std::shared_ptr<Actor>) {
        pause();
        fadeOutForAllSounds(2);
        stopSoundOnChannel(SECOND_MUSIC_CHANNEL);
        switchToMapScene();
    });
    onPlayerEnters(*this, kTrapRegion, [](std::shared_ptr<Actor> p) {
        // Created before the drop below moves the player, so the leftover appears where the trap
        // was sprung.
        createRecycledActor(getActorType(kTrapLeftover), p->getX(), p->getY(), FRONT);
        removeRegion(kTrapRegion);
        dropPlayerToSceneBottom(p);
    });
}

const fw::ClassInfo& SceneEvents_8::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_8").build();
    return info;
}

} // namespace scripts
