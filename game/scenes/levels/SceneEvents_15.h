#pragma once
// Forest 02: actor 433 put back whenever it leaves the scene, actor 198
// gone on a checkpoint restart, and the exit.

#include <string>

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_15 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_15, brisane::SceneScript)
public:
    std::string _Shake; // null in the data: empty here
    double _StartingX = 0;
    double _StartingY = 0;
    void init() override;
};

} // namespace scripts
