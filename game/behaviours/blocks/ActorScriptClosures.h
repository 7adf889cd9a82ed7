#pragma once
// The listener and task bodies that many actor scripts share. Each is made
// for the script that registers it and acts on that script's actor; hand the
// result to the registration (or to runLater with the script's actor, so the
// task waits while the actor is paused and ends with it).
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
class TimedTask;
} // namespace brisane

namespace scripts {

// The collision group of the players.
inline constexpr int PLAYER_GROUP = 0;

// Whether the actor belongs to the group of that ID: its type or its group is
// that group object. A type is never a group, so this is the group's test;
// a missing actor or group fails.
bool isInGroup(const std::shared_ptr<brisane::Actor>& actor, int groupID);

// Collision listener: while the script is enabled, an actor of the players'
// group touching its actor switches it to "Open".
std::function<void(std::shared_ptr<brisane::Collision>, fw::ArrayPtr)> openOnPlayerContact(brisane::ActorScript* script);

// Task body: recycles the script's actor.
std::function<void(std::shared_ptr<brisane::TimedTask>)> recycleSelfOnTimer(brisane::ActorScript* script);

// Task body: recycles the script's actor if the script is enabled when the
// task comes due; otherwise nothing happens and the task is not repeated.
std::function<void(std::shared_ptr<brisane::TimedTask>)> recycleSelfOnTimerIfEnabled(brisane::ActorScript* script);

// When-updated listener: while the script is enabled, recycles its actor at
// the first update in which the engine is not paused.
std::function<void(double, fw::ArrayPtr)> recycleSelfWhenUnpaused(brisane::ActorScript* script);

// The start of the actor scripts whose actors keep moving and updating off
// screen: makes the script's actor always simulated (its body kept active).
void alwaysSimulate(brisane::ActorScript& script);

} // namespace scripts
