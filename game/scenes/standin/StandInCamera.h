#pragma once
// Stand-in until the camera behaviours exist: keeps the view centred on the
// scene's actor 0 (the player), within the scene.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class StandInCamera : public brisane::SceneScript {
    SCRIPT_CLASS(StandInCamera, brisane::SceneScript)
public:
    static constexpr int FOLLOWED_ACTOR = 0;
    void init() override;
};

} // namespace scripts
