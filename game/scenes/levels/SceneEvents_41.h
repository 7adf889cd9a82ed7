#pragma once
// Boss04: won when actor 1 lands on top of actor 32 low in the scene. The
// win records "Boss 04 Beat", saves, and leaves for the festival.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_41 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_41, brisane::SceneScript)
public:
    void init() override;
};

} // namespace scripts
