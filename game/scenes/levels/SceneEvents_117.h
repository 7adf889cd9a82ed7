#pragma once
// Cave 01 LEFT 01: the left wing's first room, entered from the world map.
// The lift, the followers that stop once any lantern is used, the light
// layer, the hidden room's entrance, the exit to the map and the way on to
// Cave 01 LEFT 02.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_117 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_117, brisane::SceneScript)
public:
    bool _Activated = false;
    bool _LanternInScene = false;

    void init() override;
};

} // namespace scripts
