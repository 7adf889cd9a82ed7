#pragma once
// Cave 01 LEFT 02: the left wing's second room. It takes over the music
// of the first room, or starts it again when restarted at a checkpoint
// stored in it, and has a region that fades the player out.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_118 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_118, brisane::SceneScript)
public:
    bool _Activated = false;
    bool _LanternInScene = false;

    void init() override;
};

} // namespace scripts
