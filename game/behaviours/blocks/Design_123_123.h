#pragma once
// A one-way platform for the player: solid while the player's feet (its top
// edge + 20) are level with or above the platform's top, passable while
// they are below.

#include "game/behaviours/blocks/OneWayLook.h"

namespace scripts {

class Design_123_123 : public OneWayLook {
    SCRIPT_CLASS(Design_123_123, OneWayLook)
public:
    void init() override;
};

} // namespace scripts
