#pragma once
// The obake block: once "Coin" reaches its value it covers itself and, 700 ms
// later, locks solid; as soon as "Coin" drops below the value it unlocks and
// turns passable again.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_166_166_ObakeBlock : public brisane::ActorScript {
    SCRIPT_CLASS(Design_166_166_ObakeBlock, brisane::ActorScript)
public:
    std::string _Solid;
    std::string _Hitodama; // the "Passable" animation
    double _BlockValue = 0;
    std::string _Cover;
    bool _LockedSolid = false;

    void init() override;
};

} // namespace scripts
