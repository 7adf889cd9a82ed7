#pragma once
// The listener and task bodies that many actor scripts share. Each is made
// for the script that registers it and acts on that script's actor; hand the
// result to the registration, which runs a listener only while the script is
// enabled (or to runLater with the script's actor, so the task waits while
// the actor is paused and ends with it).
//
//   addCollisionListener(actor, openOnPlayerContact(this));
//   runLater(200, recycleSelfOnTimer(this), actor);
//   addWhenUpdatedListener(nullptr, recycleSelfWhenUnpaused(this));

#include <functional>
#include <memory>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class Actor;
class Collision;
} // namespace brisane

namespace scripts {

// The collision group of the players.
inline constexpr int PLAYER_GROUP = 0;

// Whether the actor belongs to the group of that ID: its type or its group is
// that group object. A type is never a group, so this is the group's test;
// a missing actor or group fails.
bool isInGroup(const std::shared_ptr<brisane::Actor>& actor, int groupID);

// Collision listener: an actor of the players' group touching the script's
// actor switches it to "Open".
std::function<void(std::shared_ptr<brisane::Collision>)> openOnPlayerContact(brisane::ActorScript* script);

// Task body: recycles the script's actor.
std::function<void()> recycleSelfOnTimer(brisane::ActorScript* script);

// Task body: recycles the script's actor if the script is enabled when the
// task comes due; otherwise nothing happens and the task is not repeated.
std::function<void()> recycleSelfOnTimerIfEnabled(brisane::ActorScript* script);

// When-updated listener: recycles the script's actor at the first update in
// which the engine is not paused.
std::function<void()> recycleSelfWhenUnpaused(brisane::ActorScript* script);

// Whether the actor's type is the actor type of that ID; false for a
// missing actor or type.
bool isOfType(const std::shared_ptr<brisane::Actor>& actor, int typeID);

// The sparkle a pickup leaves: the pickup effect (type 1604) at the actor's
// rounded top-left corner on the top layer, and its sound (858).
void leaveSparkle(brisane::Actor& pickup);

// Collision listener: a player touching the script's actor gets the
// sparkle (only while the actor is on screen) and puts the actor back at
// the top of the scene (y 0).
std::function<void(std::shared_ptr<brisane::Collision>)> sparkleAndResetOnPlayerContact(brisane::ActorScript* script);

// Calls `visit` with every live actor (not dead, not recycled) of the
// players' group, in the group's order.
void forEachLivePlayer(const std::function<void(brisane::Actor&)>& visit);

// Recycles every live actor (not dead, not recycled) of the actor type of that ID.
void recycleLiveActorsOfType(int typeID);

// The start of the actor scripts whose actors keep moving and updating off
// screen: makes the script's actor always simulated (its body kept active).
void alwaysSimulate(brisane::ActorScript& script);

} // namespace scripts
