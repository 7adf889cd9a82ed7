#pragma once
// A gate of the world map: "Complete" once its three cat flags are all in
// "Game List".

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_1039_1039_MapToriiBehaviour : public brisane::ActorScript {
    SCRIPT_CLASS(Design_1039_1039_MapToriiBehaviour, brisane::ActorScript)
public:
    std::string _Neko1;
    std::string _Neko2;
    std::string _Neko3;

    void init() override;
};

} // namespace scripts
