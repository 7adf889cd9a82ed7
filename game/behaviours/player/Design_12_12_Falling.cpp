#include "game/behaviours/player/Design_12_12_Falling.h"

#include <cmath>

#include "game/behaviours/player/PlayerMoves.h"

namespace scripts {

using player::actorFlag;
using player::announce;

Design_12_12_Falling::Design_12_12_Falling(brisane::Actor* actor) : ActorScript(actor)
{
    const char* pairs[][2] = {
        {"Actor", "actor"},
        {"Old Y", "_OldY"},
        {"Can Fall?", "_CanFall"},
        {"Fall Right Animation", "_FallRightAnimation"},
        {"Fall Left Animation", "_FallLeftAnimation"},
        {"Ground Y", "_GroundY"},
        {"Animation Category", "_AnimationCategory"},
    };
    for (const auto& p : pairs) nameMap->set(p[0], p[1]);
}

void Design_12_12_Falling::init()
{
    addWhenUpdatedListener(nullptr, guard([this](double, fw::ArrayPtr) { update(); }));
}

void Design_12_12_Falling::_customEvent_CheckFalling()
{
    const double y = actor->getY();
    if (y <= _OldY)
        announce(*this, _CanFall, "_CanFall", false);
    else if (actorFlag(*actor, "Is Wall Sliding?"))
        announce(*this, _CanFall, "_CanFall", false);
    else if (!_CanFall && std::abs(_GroundY - y) <= GROUND_MARGIN)
        return;
    else
        announce(*this, _CanFall, "_CanFall", true);
}

void Design_12_12_Falling::update()
{
    if (actorFlag(*actor, "On Ground?")) {
        player::clearAnimCat(*actor, _AnimationCategory);
    } else {
        _customEvent_CheckFalling();
        if (!_CanFall) {
            player::clearAnimCat(*actor, _AnimationCategory);
            actor->setActorValue("Is Falling?", false);
        } else {
            actor->setActorValue("Is Falling?", true);
            player::loopAnim(*actor, actorFlag(*actor, "Facing Right?") ? _FallRightAnimation : _FallLeftAnimation,
                             _AnimationCategory);
        }
    }
    const double y = actor->getY();
    announce(*this, _OldY, "_OldY", y);
    if (actorFlag(*actor, "On Ground?")) announce(*this, _GroundY, "_GroundY", y);
}

const fw::ClassInfo& Design_12_12_Falling::staticClassInfo()
{
    using C = Design_12_12_Falling;
    static const fw::ClassInfo info = declare<C>("scripts.Design_12_12_Falling")
                                          .field("_OldY", &C::_OldY)
                                          .field("_CanFall", &C::_CanFall)
                                          .field("_FallRightAnimation", &C::_FallRightAnimation)
                                          .field("_FallLeftAnimation", &C::_FallLeftAnimation)
                                          .field("_GroundY", &C::_GroundY)
                                          .field("_AnimationCategory", &C::_AnimationCategory)
                                          .method("_customEvent_CheckFalling", &C::_customEvent_CheckFalling)
                                          .build();
    return info;
}

} // namespace scripts
