#pragma once
// "Dust": a press of the jump control arms it after 50 ms; the next landing
// on the ground group (a bottom contact with group 1) outside a transition
// makes a dust actor (type 162) at the player's left edge, 20 pixels below
// her top, on her layer, and disarms it.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_101_101_Dust : public brisane::ActorScript {
    SCRIPT_CLASS(Design_101_101_Dust, brisane::ActorScript)
public:
    bool _OffGround = false; // armed
    std::string _JumpKey;

    void init() override;
};

} // namespace scripts
