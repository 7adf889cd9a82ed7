#pragma once
// The bath-house foot's shadow: chases the player left and right, and each
// time a bandage (type 731) is lost it speeds up, shakes the screen and
// makes the foot flash.

#include <memory>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_413_413_AshiaraiShadowBehaviour : public brisane::ActorScript {
    SCRIPT_CLASS(Design_413_413_AshiaraiShadowBehaviour, brisane::ActorScript)
public:
    std::shared_ptr<brisane::Actor> _Player;
    double _BossSpeed = 5;
    std::shared_ptr<brisane::Actor> _Bandage1;
    std::shared_ptr<brisane::Actor> _Bandage2;
    std::shared_ptr<brisane::Actor> _Bandage3;
    std::shared_ptr<brisane::Actor> _Ashi;

    void init() override;
};

} // namespace scripts
