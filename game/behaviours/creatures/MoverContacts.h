#pragma once
// What the movers, riders, guides and talkers share: whether the other actor
// of a contact is of an actor type or group looked up by ID, the place beside the player, and the copy of animations by name from one actor to another.

#include <functional>
#include <memory>
#include <span>
#include <utility>

#include "game/behaviours/blocks/ActorScriptClosures.h"

namespace brisane {
class Actor;
class Collision;
} // namespace brisane

namespace scripts {

inline constexpr int PLAYERS_GROUP = 0;

// The other actor's type or group is the actor type of that ID.
bool touchedType(const brisane::Collision& c, int typeID);
// The other actor's type or group is the group of that ID.
bool touchedGroup(const brisane::Collision& c, int groupID);

// forEachLivePlayer: in game/behaviours/blocks/ActorScriptClosures.h.

// Puts `shadow` 20 px right of and 20 px above the player (top-left corners):
// its y first, then its x.
void keepBesidePlayer(brisane::Actor& shadow, brisane::Actor& player);

// For each name in turn: when `from` shows exactly that animation (read
// again for every name), `to` switches to the animation of that name.
void copyAnimationsByName(brisane::Actor& from, brisane::Actor& to, std::span<const char* const> names);

// For each pair in turn: when `from` shows exactly the first, `to` switches
// to the second.
using PosePair = std::pair<const char*, const char*>;
void copyPosesByTable(brisane::Actor& from, brisane::Actor& to, std::span<const PosePair> table);

} // namespace scripts
