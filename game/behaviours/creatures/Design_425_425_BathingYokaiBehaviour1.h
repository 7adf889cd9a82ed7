#pragma once
// A bathing creature that looks left, right or straight at the player.

#include <memory>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class Actor;
} // namespace brisane

namespace scripts {

class Design_425_425_BathingYokaiBehaviour1 : public brisane::ActorScript {
    SCRIPT_CLASS(Design_425_425_BathingYokaiBehaviour1, brisane::ActorScript)
public:
    std::shared_ptr<brisane::Actor> _Player;

    void init() override;
};

} // namespace scripts
