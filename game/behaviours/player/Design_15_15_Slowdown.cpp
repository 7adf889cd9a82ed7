#include "game/behaviours/player/Design_15_15_Slowdown.h"

#include "game/behaviours/player/PlayerMoves.h"

namespace scripts {

using player::actorFlag;

Design_15_15_Slowdown::Design_15_15_Slowdown(brisane::Actor* actor) : ActorScript(actor)
{
    const char* pairs[][2] = {
        {"Actor", "actor"},
        {"Right Key", "_RightKey"},
        {"Left Key", "_LeftKey"},
        {"Ground Slowdown", "_GroundSlowdown"},
        {"Air Slowdown", "_AirSlowdown"},
        {"Ducking Slowdown", "_DuckingSlowdown"},
        {"Moving Air Slowdown", "_MovingAirSlowdown"},
        {"Moving Ground Slowdown", "_MovingGroundSlowdown"},
    };
    for (const auto& p : pairs) nameMap->set(p[0], p[1]);
}

void Design_15_15_Slowdown::init()
{
    addWhenUpdatedListener(nullptr, guard([this](double, fw::ArrayPtr) { update(); }));
}

void Design_15_15_Slowdown::update()
{
    brisane::Actor& a = *actor;
    auto damp = [&a](double factor) { a.setXVelocity(a.getXVelocity() * factor); };
    if (actorFlag(a, "Is Slope Sliding?")) return;
    const bool ducking = actorFlag(a, "Is Ducking?"), lookingUp = actorFlag(a, "Is Looking Up?");
    if (ducking && actorFlag(a, "On Ground?")) return damp(_DuckingSlowdown);
    if (lookingUp && actorFlag(a, "On Ground?")) return damp(_DuckingSlowdown);
    const bool idle = !isKeyDown(_RightKey) && !isKeyDown(_LeftKey) && !ducking && !lookingUp;
    const bool onGround = actorFlag(a, "On Ground?");
    if (idle) return damp(onGround ? _GroundSlowdown : _AirSlowdown);
    if (!onGround) return damp(_MovingAirSlowdown);
    a.say(player::WALKING, "_customBlock_SlowToMax", fw::newArray({_MovingGroundSlowdown}));
}

const fw::ClassInfo& Design_15_15_Slowdown::staticClassInfo()
{
    using C = Design_15_15_Slowdown;
    static const fw::ClassInfo info = declare<C>("scripts.Design_15_15_Slowdown")
                                          .field("_RightKey", &C::_RightKey)
                                          .field("_LeftKey", &C::_LeftKey)
                                          .field("_GroundSlowdown", &C::_GroundSlowdown)
                                          .field("_AirSlowdown", &C::_AirSlowdown)
                                          .field("_DuckingSlowdown", &C::_DuckingSlowdown)
                                          .field("_MovingAirSlowdown", &C::_MovingAirSlowdown)
                                          .field("_MovingGroundSlowdown", &C::_MovingGroundSlowdown)
                                          .build();
    return info;
}

} // namespace scripts
