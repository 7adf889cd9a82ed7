/*
 * Keeps a collectible's lasting record in "Game List" and its total, using the actor's picture to
 * tell whether it still counts.
 */
#include "game/behaviours/progress/LastingCollectible.h"

#include "engine/behavior/TimedTask.h"
#include "engine/behavior/ActorScript.h"
#include "engine/models/Actor.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

namespace {
constexpr double kRiseDelayMs = 200;
constexpr double kRiseSpeed = -50;
} // namespace

void showIfCollected(brisane::Actor& actor, const std::string& flag, const char* clearAnimation)
{
    if (progress::listHas(progress::GameList, flag)) actor.setAnimation(clearAnimation);
}

void countIfFresh(brisane::Actor& actor, const std::string& flag, const char* freshAnimation,
                  const char* totalAttribute)
{
    // Guards against counting twice, but the picture is not changed here, so the caller must
    // switch it after this call.
    if (actor.getAnimation() != freshAnimation) return;
    progress::append(progress::GameList, flag);
    progress::addTo(totalAttribute, 1);
}

void riseOffLater(brisane::ActorScript& script)
{
    // The task uses a raw script pointer, and this shared one keeps the script alive until it has
    // run.
    auto held = script.weak_from_this().lock();
    brisane::Script::runLater(
        kRiseDelayMs,
        [s = &script, held] {
            s->actor->setYVelocity(kRiseSpeed);
            s->actor->killSelfAfterLeavingScreen();
        },
        script.actor);
}

} // namespace scripts
