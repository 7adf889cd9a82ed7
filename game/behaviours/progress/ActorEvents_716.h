#pragma once
// Actor-type script that only carries a "Coin" actor attribute.

#include <memory>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_716 : public brisane::ActorScript {
    FW_CLASS_INFO
public:
    std::shared_ptr<brisane::Actor> _Coin;

    explicit ActorEvents_716(brisane::Actor* actor);
};

} // namespace scripts
