#pragma once
// The player's costume: once the costume's flag is in "Game List" (read
// when the player is created), an actor of the costume type is made on the
// player's layer above it and every step takes the player's position,
// animation and frame. Without the flag the behaviour switches itself off.

#include <memory>
#include <string>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class ActorType;
}

namespace scripts {

class Design_1249_1249_PlayerCostume : public brisane::ActorScript {
    SCRIPT_CLASS(Design_1249_1249_PlayerCostume, brisane::ActorScript)
public:
    std::shared_ptr<brisane::Actor> _Costume;
    std::shared_ptr<brisane::ActorType> _ActorCostume; // none: the type 2375
    std::string _CostumeCollected = "Dudu Costume";

    void init() override;

private:
    void step();
};

} // namespace scripts
