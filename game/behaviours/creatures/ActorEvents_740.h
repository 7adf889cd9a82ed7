#pragma once
// The water tub: names its back half and does nothing else.

#include <memory>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class Actor;
} // namespace brisane

namespace scripts {

class ActorEvents_740 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_740, brisane::ActorScript)
public:
    std::shared_ptr<brisane::Actor> _BackLayer;

    void init() override;
};

} // namespace scripts
