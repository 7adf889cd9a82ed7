#pragma once
// The tape, a lasting collectible: counted into "Game List" and "Total
// Tapes" once per saved game. Touched, it plays its sound, shows "Collected"
// (or "Clear Collected" when it was taken before) and rises off the screen.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_213_213 : public brisane::ActorScript {
    SCRIPT_CLASS(Design_213_213, brisane::ActorScript)
public:
    bool _Collected = false;
    std::string _TapeNumber; // the flag appended to "Game List"
    double _BlockValue = 0;

    void init() override;
};

} // namespace scripts
