/*
 * Sets up the two kinds of coin-dodging arena. The ground arena is built at once from one randomly
 * chosen row of blocks. The sky arena runs on timers and listeners: every update rolls a new
 * `layout`, a periodic task reads the current roll to choose an obstacle, and a group listener
 * recycles actors that leave the scene. Script and `layout` are captured by reference and must
 * outlive those callbacks.
 */
#include "game/scenes/frontend/CoinDodgeArenas.h"

#include <cmath>

#include "engine/behavior/SceneScript.h"
#include "engine/models/Actor.h"
#include "engine/models/Group.h"

namespace scripts::coin_dodge {

using brisane::Script;

void buildGroundArena(brisane::SceneScript& script, double& row)
{
    script.set(row, double(Script::randomInt(std::floor(1), std::floor(ROWS))));
    for (int r = 1; r <= ROWS; ++r) {
        if (row != r) continue;
        // Row 3 is {0, 58, 0, 0, 58, 0}, so only x 100 and x 260 get a block.
        for (size_t i = 0; i < BLOCK_X.size(); ++i)
            if (const int type = BLOCK_ROWS[size_t(r - 1)][i])
                Script::createRecycledActor(Script::getActorType(type), BLOCK_X[i], BLOCK_Y, Script::FRONT);
    }
}

void startSkyArena(brisane::SceneScript& script, double& layout)
{
    constexpr struct {
        const char* layer;
        double slow, fast;
    } kBackgrounds[] = {{"6", -2, -7}, {"5", -1, -4}, {"4", -0.5, -2}};
    for (const auto& b : kBackgrounds) Script::setScrollSpeedForBackground(0, b.layer, b.slow, 0);

    // The task takes its own copy of the table, because the local one is gone by the time it runs.
    Script::runLater(SPEED_UP_MS, [&script, kBackgrounds] {
        if (!script.wrapperEnabled()) return;
        for (int id : {1, 3}) Script::getActor(id)->setXVelocity(-5);
        for (const auto& b : kBackgrounds) Script::setScrollSpeedForBackground(0, b.layer, b.fast, 0);
    });
    Script::runLater(STREAM_START_MS, [&script, &layout] {
        if (!script.wrapperEnabled()) return;
        Script::runPeriodically(STREAM_MS, [&layout] {
            // Type 58 stands at rolls 3 and 4, so two rolls send it; a 10 matches none and leaves
            // a gap.
            for (int roll = 1; roll <= int(OBSTACLES.size()); ++roll)
                if (layout == roll) {
                    Script::createRecycledActor(Script::getActorType(OBSTACLES[size_t(roll - 1)]), OBSTACLE_X,
                                                OBSTACLE_Y, Script::FRONT);
                    // Has to follow the creation directly, as an actor created in between would
                    // get the speed instead.
                    Script::getLastCreatedActor()->setXVelocity(OBSTACLE_SPEED);
                }
        });
    });
    script.addWhenUpdatedListener(nullptr, [&script, &layout] {
        script.set(layout, double(Script::randomInt(std::floor(1), std::floor(10))));
    });
    const int groupKey = Script::getActorGroup(OBSTACLE_GROUP)->ID + brisane::Actor::GROUP_OFFSET;
    script.addActorTypeGroupPositionListener(
        groupKey, [](std::shared_ptr<brisane::Actor> actor, bool, bool, bool, bool leftScene) {
            if (leftScene) Script::runLater(RECYCLE_MS, [actor] { Script::recycleActor(actor); });
        });
}

} // namespace scripts::coin_dodge
