#pragma once
// Cave 01 LEFT: a room of the cave's left wing like Cave 01 LEFT 01, with
// its own fade-out region, a lantern detection that only the plain lantern
// sets off, and a second light-layer fade.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_20 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_20, brisane::SceneScript)
public:
    bool _Activated = false;
    bool _LanternInScene = false;

    void init() override;
};

} // namespace scripts
