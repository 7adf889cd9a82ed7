#pragma once
// Volcano 01: seven shuttle cycles, a foreground layer that fades while the
// player is in it, three pits, the exit and the save-and-leave exit.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_21 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_21, brisane::SceneScript)
public:
    void init() override;
};

} // namespace scripts
