/*
 * Keeps an actor moving between two stops without a state variable: its height alone tells each
 * update whether to halt it and queue the next leg.
 */
#include "game/scenes/levels/ShuttleCycle.h"

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;
using brisane::Script;

void setOffUpwards(int actorID, double riseSpeed, bool shake)
{
    withActor(actorID, [&](Actor& a) {
        a.setYVelocity(riseSpeed);
        if (shake && a.isOnScreen()) Script::startShakingScreen(SHUTTLE_SHAKE, SHUTTLE_SHAKE_SECONDS);
    });
}

void addShuttleCycle(Script& script, const Shuttle& s)
{
    // The settings are captured by copy, and the delayed calls look the actor up again by id,
    // because both run after this function has returned.
    script.addWhenUpdatedListener(nullptr, [s] {
        withActor(s.actorID, [&s](Actor& a) {
            a.makeAlwaysSimulate();
            if (a.getY() >= s.lowerTest) {
                a.setYVelocity(0);
                // A stop that no longer meets its own test ends this branch after one pass; one
                // that still does queues another start on every update.
                a.setY(s.lowerStop);
                Script::runLater(SHUTTLE_REST_MS, [s] { setOffUpwards(s.actorID, s.riseSpeed, s.shakeOnRise); });
            }
            if (a.getY() <= s.upperTest) {
                a.setYVelocity(0);
                a.setY(s.upperStop);
                Script::runLater(s.sinkDelayMs, [id = s.actorID] {
                    withActor(id, [](Actor& b) { b.setYVelocity(SHUTTLE_SINK_SPEED); });
                });
            }
        });
    });
}

} // namespace scripts
