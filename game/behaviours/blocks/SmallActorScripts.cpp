/*
 * Holds the two longer scripts of the families: one turns a figure by horizontal distance, the
 * other bobs an actor with two timers half a period apart.
 */
#include "game/behaviours/blocks/SmallActorScripts.h"

#include "engine/models/Collision.h"
#include "game/behaviours/blocks/PuzzleBoard.h"

namespace scripts {

namespace {
constexpr double kCentreBand = 40;
constexpr double kBobSpeed = 0.5;
constexpr int kBobPeriodMs = 1000, kBobHalfMs = 500;
} // namespace

void FacesThePlayer::init()
{
    addWhenUpdatedListener(nullptr, [this] {
        forEachLivePlayer([this](brisane::Actor& p) {
            // With its own centre at 200, a figure looks left below 160, right above 240, and to
            // the centre at either limit.
            const double own = actor->getXCenter(), player = p.getXCenter();
            if (own - kCentreBand > player) actor->setAnimation("Left");
            else if (player > own + kCentreBand) actor->setAnimation("Right");
            else actor->setAnimation("Centre");
        });
    });
}

void Bobbing::init()
{
    runPeriodically(kBobPeriodMs, guard([this] { actor->setYVelocity(kBobSpeed); }), actor);
    // Starting the upward series 500 ms late puts its ticks at 1.5 s, 2.5 s and so on, between the
    // downward ones.
    runLater(kBobHalfMs, guard([this] {
        runPeriodically(kBobPeriodMs, [this] { actor->setYVelocity(-kBobSpeed); }, actor);
    }), actor);
}


} // namespace scripts
