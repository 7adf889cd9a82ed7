#pragma once
// Forest 01: actor 141 moved on a checkpoint restart, and the exit.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_9 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_9, brisane::SceneScript)
public:
    void init() override;
};

} // namespace scripts
