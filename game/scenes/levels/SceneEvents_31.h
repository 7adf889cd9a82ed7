#pragma once
// Cave 01 RIGHT: a room of the cave's right wing like Cave 01 RIGHT 01,
// with a fade-out region in place of the way on.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_31 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_31, brisane::SceneScript)
public:
    bool _Activated = false;

    void init() override;
};

} // namespace scripts
