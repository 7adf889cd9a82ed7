#pragma once
// What the boss behaviours share: the type test of a touched actor, checked
// handles to the actors their attributes name, and the white flash a boss
// shows when it is hurt.

#include <memory>

#include "engine/behavior/ActorScript.h"
#include "framework/rt/Ref.h"

namespace brisane {
class Actor;
}

namespace scripts {

// The actor is of the actor type with that ID: the looked-up type is the same
// as (or equal to) the actor's type or its group. False for no actor.
bool isOfActorType(int typeID, const std::shared_ptr<brisane::Actor>& other);

// A checked handle to an actor an attribute names: using it while the
// attribute is empty throws "Null Object Reference", which the listener walk
// traces, instead of crashing.
inline fw::Ref<brisane::Actor> part(const std::shared_ptr<brisane::Actor>& a) { return a; }

// The hurt flash: `target` tinted pale yellow at once, then, in 100 ms tasks
// bound to `owner`, cleared, tinted, cleared, tinted and cleared again (three
// flashes over 500 ms). A missing target skips the tint and keeps the rhythm.
void flashHurt(const std::shared_ptr<brisane::Actor>& target, const std::shared_ptr<brisane::Actor>& owner);

// The player killed by a wheel: her movement behaviours off (not "Falling"),
// "Death" shown, flung up and to the left.
void killByWheel(brisane::Actor& player);

} // namespace scripts
