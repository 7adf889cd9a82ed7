#pragma once
// A bandage on the bath-house foot: rides at its offset on the foot until an
// actor of type 733 washes it off, and is recycled a second after it has
// left the scene.

#include <memory>
#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_417_417_AshiaraiBandageBehaviour : public brisane::ActorScript {
    SCRIPT_CLASS(Design_417_417_AshiaraiBandageBehaviour, brisane::ActorScript)
public:
    std::shared_ptr<brisane::Actor> _AshiaraiYashiki;
    double _PositionX = 0;
    double _PositionY = 0;
    bool _Alive = false;
    std::string _Animation;

    void init() override;
};

} // namespace scripts
