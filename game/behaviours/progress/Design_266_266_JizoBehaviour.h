#pragma once
// A checkpoint statue, shown covered once the stored respawn position lies
// at or to the right of it.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_266_266_JizoBehaviour : public brisane::ActorScript {
    FW_CLASS_INFO
public:
    std::string _Covered; // the animation of the reached statue

    explicit Design_266_266_JizoBehaviour(brisane::Actor* actor);
    void init() override;
};

} // namespace scripts
