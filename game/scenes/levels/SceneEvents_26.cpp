/*
 * Places one actor from a stored coordinate, then waits for two actor types to meet and records
 * the win.
 */
#include "game/scenes/levels/SceneEvents_26.h"

#include "engine/models/ActorType.h"
#include "engine/models/Actor.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

namespace {
constexpr int kPlaced = 4;
constexpr int kPlayerType = 0, kGoalType = 405;
constexpr const char* kBeaten = "House 02 Beat";
} // namespace

void SceneEvents_26::init()
{
    startLevel();
    // Only x comes from the store, read once at scene start; y stays as it is.
    withActor(kPlaced, [](brisane::Actor& a) { a.setX(numberOf(progress::PlayerX)); });
    const auto player = getActorType(kPlayerType), goal = getActorType(kGoalType);
    if (!player || !goal) return;
    // Recorded once: the contact lasts many steps.
    addSceneCollisionListener(player->ID, goal->ID, [] {
        // The list is checked, not a flag of this scene, so a later visit adds no second entry
        // either.
        if (!progress::listHas(progress::GameList, kBeaten)) progress::append(progress::GameList, kBeaten);
    });
}

const fw::ClassInfo& SceneEvents_26::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_26").build();
    return info;
}

} // namespace scripts
