/*
 * Checks the pose control on every grounded step and sets or clears the actor value and animation
 * category together.
 */
#include "game/behaviours/player/HeldPose.h"

#include "game/behaviours/player/PlayerMoves.h"

namespace scripts {

void HeldPose::init()
{
    addWhenUpdatedListener(nullptr, [this] { update(); });
}

void HeldPose::update()
{
    if (!valueIsTrue(actor_value::OnGround)) return;
    // Holds references into the derived object's fields, so it is fetched anew each step and not
    // kept.
    const Pose p = pose();
    if (isKeyDown(p.key)) {
        actor->setActorValue(p.actorValue, true);
        player::loopAnim(actor, valueIsTrue(actor_value::FacingRight) ? p.rightAnimation : p.leftAnimation,
                         p.category);
    } else {
        actor->setActorValue(p.actorValue, false);
        player::clearAnimCat(actor, p.category);
    }
}

} // namespace scripts
