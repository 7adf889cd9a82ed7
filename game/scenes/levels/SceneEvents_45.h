#pragma once
// Boss04 Intro: the player is frozen in the trigger zone. Holding the three
// bones "Bone01" to "Bone03", the darkness fades and the game cuts to the
// fight 5 s later; without them it returns to the world map.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_45 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_45, brisane::SceneScript)
public:
    bool _CutsceneStarted = false;

    void init() override;
};

} // namespace scripts
