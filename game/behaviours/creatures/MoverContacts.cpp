/*
 * Small stateless helpers for contacts and for actors that mirror another: the two tests look up a
 * type or group by ID and leave the match to isTypeOrGroup(), which also answers false for a
 * missing actor.
 */
#include "game/behaviours/creatures/MoverContacts.h"

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "engine/models/Collision.h"
#include "engine/models/Group.h"
#include "game/behaviours/player/ContactHazards.h"

namespace scripts {

using brisane::Script;

bool touchedType(const brisane::Collision& c, int typeID)
{
    return isTypeOrGroup(fw::Dynamic(Script::getActorType(typeID)), c.otherActor.get());
}

bool touchedGroup(const brisane::Collision& c, int groupID)
{
    return isTypeOrGroup(fw::Dynamic(Script::getActorGroup(groupID)), c.otherActor.get());
}

void keepBesidePlayer(brisane::Actor& shadow, brisane::Actor& player)
{
    // A player at (100, 200) puts the shadow at (120, 180).
    shadow.setY(player.getY() - 20);
    shadow.setX(player.getX() + 20);
}

void copyAnimationsByName(brisane::Actor& from, brisane::Actor& to, std::span<const char* const> names)
{
    for (const char* name : names)
        if (from.getAnimation() == name) to.setAnimation(name);
}

void copyPosesByTable(brisane::Actor& from, brisane::Actor& to, std::span<const PosePair> table)
{
    // Without a matching pair the target keeps its animation; of several matches the last one
    // wins.
    for (const auto& [shown, pose] : table)
        if (from.getAnimation() == shown) to.setAnimation(pose);
}

} // namespace scripts
