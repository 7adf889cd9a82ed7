#pragma once
// A picture chosen by the coins the player has gathered ("Coin" plus "Coins
// Spent") when the actor is created: "Alive" below 100, "Dead" below 500,
// "Sword" from 500 on.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_2346 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_2346, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
