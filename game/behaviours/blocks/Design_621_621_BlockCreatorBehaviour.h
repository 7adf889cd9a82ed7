#pragma once
// The puzzle's block creator: it climbs with the stack, held on its column
// with its lift following its height, and every 20 px of climb it drops
// back 20 px and lays a new row of dummy blocks at y 200.

#include <memory>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_621_621_BlockCreatorBehaviour : public brisane::ActorScript {
    SCRIPT_CLASS(Design_621_621_BlockCreatorBehaviour, brisane::ActorScript)
public:
    double _StartingX = 0;
    std::shared_ptr<brisane::Actor> _Lift;

    void init() override;
};

} // namespace scripts
