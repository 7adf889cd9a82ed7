#pragma once
// A one-way platform for an actor of any group ("Group Type"): solid while
// that actor's feet (its top edge plus its height) are level with or above
// the platform's top plus "Additional Height", passable while they are
// below. It keeps updating off screen. Given no group, it follows no one.

#include <memory>

#include "game/behaviours/blocks/OneWayLook.h"

namespace scripts {

class Design_61_61_OneWayPlatformBehaviour : public OneWayLook {
    SCRIPT_CLASS(Design_61_61_OneWayPlatformBehaviour, OneWayLook)
public:
    std::shared_ptr<brisane::Group> _GroupType;
    double _AdditionalHeight = 0;

    void init() override;
};

} // namespace scripts
