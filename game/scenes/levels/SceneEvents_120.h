#pragma once
// Cave 01 RIGHT 02: the right wing's second room. It takes over the
// music of the first room unless entered from further left, and has a
// fade-out region, the lift and the hidden room's entrance.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_120 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_120, brisane::SceneScript)
public:
    bool _Activated = false;

    void init() override;
};

} // namespace scripts
