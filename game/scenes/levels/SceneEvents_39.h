#pragma once
// Boss03: the fight lives in the behaviours of the scene's actors; the
// script starts the music, brings two actors in when "Bone03" is owned, and
// its exit leaves the path reveal "Boss 03 CUT" on the first clear.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_39 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_39, brisane::SceneScript)
public:
    void init() override;
};

} // namespace scripts
