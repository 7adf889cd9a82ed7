#pragma once
// A creature beside the player that copies her walking and pushing and goes when she dies.

#include <memory>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class Actor;
} // namespace brisane

namespace scripts {

class Design_406_406 : public brisane::ActorScript {
    SCRIPT_CLASS(Design_406_406, brisane::ActorScript)
public:
    std::shared_ptr<brisane::Actor> _Player;

    void init() override;
};

} // namespace scripts
