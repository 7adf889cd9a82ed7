#pragma once
// Nobiagari: stays beside the player and shows whichever of her poses it has.

#include <memory>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class Actor;
} // namespace brisane

namespace scripts {

class Design_402_402_NobiagariBehaviour : public brisane::ActorScript {
    SCRIPT_CLASS(Design_402_402_NobiagariBehaviour, brisane::ActorScript)
public:
    std::shared_ptr<brisane::Actor> _Player;

    void init() override;
};

} // namespace scripts
