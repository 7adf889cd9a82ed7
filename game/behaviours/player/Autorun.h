#pragma once
// The "Autorun" setting: on when the game attribute is the boolean true
// (missing counts as off).

#include "engine/behavior/Script.h"

namespace scripts {

inline bool autorunOn()
{
    const fw::Dynamic v = brisane::Script::getGameAttribute("Autorun");
    return v.isBool() && v.asBool();
}

} // namespace scripts
