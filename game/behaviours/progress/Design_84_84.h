#pragma once
// The cat ("Neko"), a lasting collectible: counted into "Game List" and
// "Total Neko" once per saved game. Touched, it sparkles, plays its sound
// (chosen by the peppers the player carries), shows "Collected" (or
// "Collected Clear" when it was taken before) and rises off the screen.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_84_84 : public brisane::ActorScript {
    SCRIPT_CLASS(Design_84_84, brisane::ActorScript)
public:
    bool _Collected = false;
    std::string _NekoNumber; // the flag appended to "Game List"
    double _BlockValue = 0;
    bool _DisplayCollectedCats = false;

    void init() override;
};

} // namespace scripts
