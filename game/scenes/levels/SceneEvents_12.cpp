/*
 * Reacts to the player in six regions, five of them changing the level and one leaving it. Regions
 * 0 and 1 move on when entered and bring an actor with them, while the other four changes remove
 * their region so that they happen once. Delayed steps hold no actor, only layer names.
 */
#include "game/scenes/levels/SceneEvents_12.h"

#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;

namespace {
constexpr int kMusic = 745;
constexpr int kTrapLeftover = 733, kCleared = 1245;
constexpr const char* kNearLayer = "Field02 Background09";
constexpr const char* kFarLayer = "Field02 Background08";
constexpr double kLayerFadeSeconds = 4;
// The same time as kLayerFadeSeconds, in milliseconds for runLater. The two must change together,
// or a layer is removed before its fade ends or lingers after it.
constexpr double kLayerFadeMs = 4000;
constexpr int kByName = 1;
constexpr const char* kRise = "Rise Right";


void removeRegionOf(int regionID)
{
    // A region that is already gone is skipped.
    if (auto r = brisane::Script::getRegion(regionID)) brisane::Script::removeRegion(r->getID());
}

// Leaves an actor of the trap's kind where the player stood and drops the
// player out of the bottom of the scene; the trap fires once.
void springTrap(int regionID, const std::shared_ptr<Actor>& player, bool atCentre)
{
    using brisane::Script;
    // Has to come before the drop, which changes the y read here. The player must not be null.
    Script::createRecycledActor(Script::getActorType(kTrapLeftover), player->getX(),
                                atCentre ? player->getYCenter() : player->getY(), Script::FRONT);
    if (atCentre) {
        dropPlayerToSceneBottom(player);
        removeRegionOf(regionID);
    } else {
        removeRegionOf(regionID);
        dropPlayerToSceneBottom(player);
    }
}
} // namespace

void SceneEvents_12::init()
{
    startLevel();
    resetCoins();
    playLevelMusic(kMusic);

    onPlayerEnters(*this, 0, [](std::shared_ptr<Actor>) {
        // The region is moved, not removed, so a later entry at x 2960 runs this again with the
        // same values.
        if (auto r = getRegion(0)) r->setLocation(2960, 0);
        withActor(144, [](Actor& a) {
            a.setY(260);
            a.setX(3060);
            a.setAnimation(kRise);
        });
    });
    onPlayerEnters(*this, 6, [](std::shared_ptr<Actor>) {
        removeRegionOf(6);
        fadeTileLayerTo(kByName, kNearLayer, 0, kLayerFadeSeconds);
        // The fades run one after the other: the near layer goes at 4 s, when the far one starts
        // to fade, and the far layer goes at 8 s.
        runLater(kLayerFadeMs, [] {
            removeBackground(kByName, kNearLayer);
            fadeTileLayerTo(kByName, kFarLayer, 0, kLayerFadeSeconds);
            runLater(kLayerFadeMs, [] { removeBackground(kByName, kFarLayer); });
        });
        // Happens at once, while the near layer is still fading.
        recycleLiveActorsOfType(kCleared);
    });
    onPlayerEnters(*this, 1, [](std::shared_ptr<Actor>) {
        if (auto r = getRegion(1)) r->setLocation(5920, 0);
        withActor(145, [](Actor& a) {
            a.setAnimation(kRise);
            a.setY(260);
            a.setX(6100);
        });
    });
    onPlayerEnters(*this, 2, [](std::shared_ptr<Actor> p) { springTrap(2, p, false); });
    onPlayerEnters(*this, 3, [](std::shared_ptr<Actor> p) { springTrap(3, p, true); });
    onPlayerEnters(*this, 4, [](std::shared_ptr<Actor> p) { springTrap(4, p, true); });
    addExitToMap(*this, 5);
}

const fw::ClassInfo& SceneEvents_12::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_12").build();
    return info;
}

} // namespace scripts
