#pragma once
// The coin of the coin-dodging game, which takes a coin away from whoever
// touches it: "Coin" from the player (never below 0), "Player 2 Coin" from
// the second player (group 16, no lower bound). It acts on its first touch
// only, then flies off.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_911_911 : public brisane::ActorScript {
    SCRIPT_CLASS(Design_911_911, brisane::ActorScript)
public:
    bool _Collected = false; // from the data; not used by the coin itself

    void init() override;

private:
    bool taken_ = false;
};

} // namespace scripts
