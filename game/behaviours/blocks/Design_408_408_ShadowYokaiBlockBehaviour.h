#pragma once
// The shadow of a yokai block: drawn in the block's own shape, it goes as
// soon as the block shows "Shrink". A shadow given no block does nothing.

#include <memory>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_408_408_ShadowYokaiBlockBehaviour : public brisane::ActorScript {
    SCRIPT_CLASS(Design_408_408_ShadowYokaiBlockBehaviour, brisane::ActorScript)
public:
    std::shared_ptr<brisane::Actor> _Block;

    void init() override;
};

} // namespace scripts
