#pragma once
// The ordinary coin: the player's touch adds one to "Coin" and "Total Coin",
// plays the collect sound and sends the coin flying off the screen. A coin
// counts once, however many contact reports arrive before it is gone.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_27_27_CoinPickup : public brisane::ActorScript {
    SCRIPT_CLASS(Design_27_27_CoinPickup, brisane::ActorScript)
public:
    bool _Collected = false; // from the data; not used by the coin itself

    void init() override;

private:
    bool taken_ = false;
};

} // namespace scripts
