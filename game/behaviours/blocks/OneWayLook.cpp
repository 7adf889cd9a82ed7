#include "game/behaviours/blocks/OneWayLook.h"

#include "engine/models/Actor.h"
#include "engine/models/Group.h"

namespace scripts {

void OneWayLook::followLastLiveOf(const std::shared_ptr<brisane::Group>& group)
{
    if (!group) return;
    const auto members = group->list; // a held copy: the walk changes no list, but stays safe if one does
    for (const auto& member : members) {
        if (!member || member->dead || member->recycled) continue;
        set(_Player, member);
        makeActorNotPassThroughTerrain(member);
    }
}

void OneWayLook::chooseLook(double feetBelowTop, double line)
{
    if (_Player && _Player->isAlive()) set(_PlayerFeetPosition, _Player->getY() + feetBelowTop);
    actor->setAnimation(line >= _PlayerFeetPosition || _Colliding ? _PlatformSolid : _PlatformPassThrough);
}

} // namespace scripts
