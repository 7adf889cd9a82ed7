/*
 * Polls the player's position until it enters a small zone, then freezes the player and picks the
 * next scene by what GameList holds. _CutsceneStarted makes this a one-way step: once it is set
 * the listener returns at once, so a single scene change is scheduled.
 */
#include "game/scenes/levels/SceneEvents_45.h"

#include "engine/models/Actor.h"
#include "game/behaviours/SharedNames.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/behaviours/progress/SwitchToMapScene.h"
#include "game/scenes/levels/BossScenes.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;

namespace {
constexpr int kPlayer = 1, kFight = 41;
constexpr int kByName = 1;

bool holdsTheBones()
{
    for (const char* bone : {"Bone01", "Bone02", "Bone03"})
        if (!progress::listHas(progress::GameList, bone)) return false;
    return true;
}
} // namespace

void SceneEvents_45::init()
{
    resetCoins();
    setOffscreenTolerance(0, 0, getSceneHeight(), getSceneWidth());
    addWhenUpdatedListener(nullptr, [this] {
        if (_CutsceneStarted) return;
        const auto player = getActor(kPlayer);
        if (!player || player->dead || player->recycled) return;
        // The zone is y up to and including 240 and x strictly between 170 and 190; x 170 itself
        // does not trigger.
        if (player->getY() > 240 || player->getX() <= 170 || player->getX() >= 190) return;
        set(_CutsceneStarted, true);
        disableBehaviours(kPlayer, {behavior_name::Jumping, behavior_name::Walking, behavior_name::Ducking,
                                    behavior_name::Dust});
        player->setXVelocity(0);
        if (holdsTheBones()) {
            // The 4 s fade ends 1 s before the cut at 5 s.
            fadeTileLayerTo(kByName, "Darkness", 0, 4);
            runLater(5000, [] { cutToScene(kFight); });
        } else {
            runLater(5000, [] { fadeToScene(MAP_SCENE, 2, 2, 0); });
        }
    });
}

const fw::ClassInfo& SceneEvents_45::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.SceneEvents_45").attribute("Cutscene Started", BR_MEMBER(_CutsceneStarted)).build();
    return info;
}

} // namespace scripts
