#pragma once
// Touching a member of group 19 turns the actor to its "Red" animation, for
// good (until something else changes it).

#include "engine/behavior/ActorScript.h"

namespace scripts {

// Registers the contact handler on the script's actor.
void turnRedOnContact(brisane::ActorScript& script);

} // namespace scripts
