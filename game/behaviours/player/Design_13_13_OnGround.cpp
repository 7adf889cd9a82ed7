/*
 * Gathers ground contacts through a collision listener and hands the result on once per step.
 * collided filters out contacts that cannot count and raises _HitGround for the rest; update
 * publishes the flag and lowers it. One accepted contact between two updates is enough, whatever
 * the others were.
 */
#include "game/behaviours/player/Design_13_13_OnGround.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/models/Collision.h"
#include "engine/models/CollisionPoint.h"
#include "engine/models/Group.h"
#include "game/behaviours/player/PlayerMoves.h"

namespace scripts {



void Design_13_13_OnGround::init()
{
    addWhenUpdatedListener(nullptr, [this] { update(); });
    addCollisionListener(actor, [this](std::shared_ptr<brisane::Collision> c) { collided(c); });
}

void Design_13_13_OnGround::update()
{
    // Published before it is cleared; the other way round the value would always be false.
    actor->setActorValue(actor_value::OnGround, _HitGround);
    set(_HitGround, false);
}

namespace {
// A value's text form; a group's is "[Group <ID>,<name>]".
std::string textOf(const fw::Dynamic& v)
{
    if (v.isObject())
        if (auto group = std::dynamic_pointer_cast<brisane::Group>(v.asObject())) return group->toString();
    return v.toString();
}
} // namespace

bool Design_13_13_OnGround::excluded(const std::shared_ptr<brisane::Collision>& c)
{
    if (!_ExcludedGroups || _ExcludedGroups->empty()) return false;
    // Groups are compared by their text, so an entry may be a group object or a string holding the
    // same text form.
    const std::string text = textOf(fw::Dynamic(internalGetGroup(c->otherActor, c->otherShape, c)));
    for (const fw::Dynamic& item : *_ExcludedGroups)
        if (textOf(item) == text) return true;
    return false;
}

void Design_13_13_OnGround::collided(const std::shared_ptr<brisane::Collision>& c)
{
    // Each of these tests drops only this one contact and leaves a flag raised by an earlier one
    // alone.
    if (!c || c->thisCollidedWithSensor) return;
    if (_LimitToTiles && !c->thisCollidedWithTile) return;
    if (excluded(c)) return;
    // The converted normal is rounded to a whole number before the test: 0.4 becomes 0 and does
    // not count, 0.6 becomes 1 and -0.6 becomes -1, and both count.
    if (c->points)
        for (const auto& p : *c->points)
            if (p && std::abs(std::floor(brisane::Engine::toPixelUnits(p->normalY) + 0.5)) > 0.1) {
                set(_HitGround, true);
                return;
            }
    // Decides when there are no points or none of them has passed.
    if (c->thisFromBottom) set(_HitGround, true);
}

const fw::ClassInfo& Design_13_13_OnGround::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_13_13_OnGround")
                                          .attribute("Hit Ground?", BR_MEMBER(_HitGround))
                                          .attribute("Limit To Tiles?", BR_MEMBER(_LimitToTiles))
                                          .attribute("Excluded Groups", BR_MEMBER(_ExcludedGroups))
                                          .build();
    return info;
}

} // namespace scripts
