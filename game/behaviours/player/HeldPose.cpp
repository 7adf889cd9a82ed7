#include "game/behaviours/player/HeldPose.h"

#include "game/behaviours/player/PlayerMoves.h"

namespace scripts {

using player::actorFlag;

void HeldPose::init()
{
    addWhenUpdatedListener(nullptr, guard([this](double, fw::ArrayPtr) { update(); }));
}

void HeldPose::update()
{
    brisane::Actor& a = *actor;
    if (!actorFlag(a, "On Ground?")) return;
    const Pose p = pose();
    if (isKeyDown(p.key)) {
        a.setActorValue(p.actorValue, true);
        player::loopAnim(a, actorFlag(a, "Facing Right?") ? p.rightAnimation : p.leftAnimation, p.category);
    } else {
        a.setActorValue(p.actorValue, false);
        player::clearAnimCat(a, p.category);
    }
}

} // namespace scripts
