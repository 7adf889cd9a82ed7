#pragma once
// A checkpoint statue, shown covered once the stored respawn position lies
// at or to the right of it.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_266_266_JizoBehaviour : public brisane::ActorScript {
    SCRIPT_CLASS(Design_266_266_JizoBehaviour, brisane::ActorScript)
public:
    std::string _Covered; // the animation of the reached statue

    void init() override;
};

} // namespace scripts
