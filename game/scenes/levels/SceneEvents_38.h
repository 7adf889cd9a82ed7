#pragma once
// Boss02 Intro: the approach to the oni arena. The music swells as the
// player walks right; at x 780 the player is stopped, the door opens, the
// screen shakes and two lifts rise. Region 1 leads into the arena, region 2
// back to the map. Loading the scene resets the arena's attempt count.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_38 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_38, brisane::SceneScript)
public:
    bool _StartCutscene = false;

    void init() override;
};

} // namespace scripts
