#pragma once
// An actor that is removed when it touches an actor of the chosen type or group.

#include <memory>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class ActorType;
}

namespace scripts {

class Design_5_5_DieOnCollisionWithActorType : public brisane::ActorScript {
    SCRIPT_CLASS(Design_5_5_DieOnCollisionWithActorType, brisane::ActorScript)
public:
    std::shared_ptr<brisane::ActorType> _ActorType;

    void init() override;
};

} // namespace scripts
