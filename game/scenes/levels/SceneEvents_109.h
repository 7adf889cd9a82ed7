#pragma once
// Field 01 Secret: the side area behind Field 01. The camera stays where
// the scene puts it; the way out clears the checkpoint and saves.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_109 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_109, brisane::SceneScript)
public:
    void init() override;
};

} // namespace scripts
