#pragma once
// The coin-breakable one-way block: solid while the player's feet (top edge
// + 40) are level with or above its top, passable otherwise; touched by a
// player on any side while "Coin" reaches its value, it shrinks, sounds and
// is removed a second later.

#include "game/behaviours/blocks/OneWayLook.h"

namespace scripts {

class Design_97_97 : public OneWayLook {
    SCRIPT_CLASS(Design_97_97, OneWayLook)
public:
    std::string _Shrink;
    double _BlockValue = 0;
    bool _Active = false;

    void init() override;
};

} // namespace scripts
