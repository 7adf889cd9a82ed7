#pragma once
// Field 01: the first field level. Its music, the exit to the world map
// and a hidden exit into the secret area (109).

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_1 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_1, brisane::SceneScript)
public:
    void init() override;
};

} // namespace scripts
