#pragma once
// A shadow that keeps its top-left corner 20 px right of and 20 px above
// the actor in its "Coin" attribute. A shadow given no actor stays put.

#include <memory>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_404_404_CoinShadowBehaviour : public brisane::ActorScript {
    SCRIPT_CLASS(Design_404_404_CoinShadowBehaviour, brisane::ActorScript)
public:
    std::shared_ptr<brisane::Actor> _Coin;

    void init() override;
};

} // namespace scripts
