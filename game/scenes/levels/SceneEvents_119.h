#pragma once
// Cave 01 RIGHT 01: the right wing's first room, entered from the world
// map. The lift, the light layer, the hidden room's entrance (the music
// plays on into it), the exit to the map and the way on to Cave 01 RIGHT 02.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_119 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_119, brisane::SceneScript)
public:
    bool _Activated = false;
    bool _Cutscene = false;

    void init() override;
};

} // namespace scripts
