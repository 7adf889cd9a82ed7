#pragma once
// A checkpoint statue, shown covered once the stored respawn position lies
// at or to the left of it.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_396_396 : public brisane::ActorScript {
    SCRIPT_CLASS(Design_396_396, brisane::ActorScript)
public:
    std::string _Covered; // the animation of the reached statue

    void init() override;
};

} // namespace scripts
