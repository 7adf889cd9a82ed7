#pragma once
// The front of a water tub: kept where its back half is.

#include <memory>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class Actor;
} // namespace brisane

namespace scripts {

class Design_423_423_WaterTubFrontBehaviour : public brisane::ActorScript {
    SCRIPT_CLASS(Design_423_423_WaterTubFrontBehaviour, brisane::ActorScript)
public:
    std::shared_ptr<brisane::Actor> _BackLayer;
    bool _Alive = true;

private:
    void follow();

    void init() override;
};

} // namespace scripts
