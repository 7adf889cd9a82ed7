#pragma once
// "Ending 01": the heroine falls into the scene with the camera on her,
// lands (below y 679), turns to the background; her companion walks in
// from the left and stops past x 160, and the picture fades slowly to the
// festival (scene 84) while she walks away left.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_101 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_101, brisane::SceneScript)
public:
    static constexpr int HEROINE = 2, COMPANION = 3;
    static constexpr double LANDED_Y = 679, ARRIVED_X = 160;

    bool _Falling = true; // until the heroine has landed
    bool _Ruvako = true;  // until the companion has reached its place
    double _countdown = 0; // not used here

    void init() override;

private:
    void step();
};

} // namespace scripts
