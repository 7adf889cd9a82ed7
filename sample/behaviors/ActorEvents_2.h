#pragma once
// The hero's own events: the walk animation while it moves, its idle one
// ("Idle" unless the data names another) while it stands.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_2 : public brisane::ActorScript {
    FW_CLASS_INFO
public:
    std::string idle;

    explicit ActorEvents_2(brisane::Actor* actor);

    void init() override;
};

} // namespace scripts
