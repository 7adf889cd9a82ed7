#pragma once
// Actor-type script that only carries a "Coin" actor attribute.

#include <memory>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_716 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_716, brisane::ActorScript)
public:
    std::shared_ptr<brisane::Actor> _Coin;

};

} // namespace scripts
