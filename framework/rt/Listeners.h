#pragma once
// Listener lists: arrays of function values walked by one rule. Each listener
// is called with the event's arguments followed by the list itself, so it can
// remove itself. The walk re-reads the length every time, advances only when
// the called listener is still in the list, traces ScriptErrors at the given
// position and goes on; any other exception ends the walk and propagates.

#include <span>

#include "framework/rt/Dynamic.h"
#include "framework/rt/Trace.h"

namespace fw {

void invokeListeners(const ArrayPtr& list, std::span<const Dynamic> args, Pos pos);

} // namespace fw
