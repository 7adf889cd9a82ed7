/*
 * Applies at most one slowdown per step, chosen by a chain of early returns in update. The order
 * of the tests is the priority: slope sliding, then the poses on the ground, then no input, then
 * movement in the air. What remains is movement on the ground, which is left to the walking
 * behaviour.
 */
#include "game/behaviours/player/Design_15_15_Slowdown.h"

#include "game/behaviours/player/PlayerMoves.h"

namespace scripts {



void Design_15_15_Slowdown::init()
{
    addWhenUpdatedListener(nullptr, [this] { update(); });
}

void Design_15_15_Slowdown::update()
{
    brisane::Actor& a = *actor;
    // A plain multiplication per step: at 0.9 a velocity of 20 becomes 18, then 16.2.
    auto damp = [&a](double factor) { a.setXVelocity(a.getXVelocity() * factor); };
    // A slope slide keeps its full velocity.
    if (valueIsTrue(actor_value::IsSlopeSliding)) return;
    const bool ducking = valueIsTrue(actor_value::IsDucking), lookingUp = valueIsTrue(actor_value::IsLookingUp);
    if (ducking && valueIsTrue(actor_value::OnGround)) return damp(_DuckingSlowdown);
    if (lookingUp && valueIsTrue(actor_value::OnGround)) return damp(_DuckingSlowdown);
    // Ducking or looking up in the air does not count as idle, so it gets the moving air factor
    // even with no direction held.
    const bool idle = !isKeyDown(_RightKey) && !isKeyDown(_LeftKey) && !ducking && !lookingUp;
    const bool onGround = valueIsTrue(actor_value::OnGround);
    if (idle) return damp(onGround ? _GroundSlowdown : _AirSlowdown);
    if (!onGround) return damp(_MovingAirSlowdown);
    // The velocity is not touched here; only the factor is passed on.
    say(behavior_name::Walking, "_customBlock_SlowToMax", _MovingGroundSlowdown);
}

const fw::ClassInfo& Design_15_15_Slowdown::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_15_15_Slowdown")
                                          .attribute("Right Key", BR_MEMBER(_RightKey))
                                          .attribute("Left Key", BR_MEMBER(_LeftKey))
                                          .attribute("Ground Slowdown", BR_MEMBER(_GroundSlowdown))
                                          .attribute("Air Slowdown", BR_MEMBER(_AirSlowdown))
                                          .attribute("Ducking Slowdown", BR_MEMBER(_DuckingSlowdown))
                                          .attribute("Moving Air Slowdown", BR_MEMBER(_MovingAirSlowdown))
                                          .attribute("Moving Ground Slowdown", BR_MEMBER(_MovingGroundSlowdown))
                                          .build();
    return info;
}

} // namespace scripts
