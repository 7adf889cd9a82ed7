#pragma once
// "Opening Pt1", the first half of the opening cutscene: the music, a second
// character crossing the picture, a camera actor ("Plain Camera") panning
// across until it reaches the heroine, then the camera on her while she
// walks off right, and the prologue (scene 79) once she is far enough.
// The music's volume follows the camera actor's x. A new game resets the
// coins, the checkpoint and the remembered temple room here.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_85 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_85, brisane::SceneScript)
public:
    static constexpr int HEROINE = 93, CAMERA = 94, BYSTANDER = 100, PASSER = 101;
    static constexpr double LEAVE_X = 1110; // the heroine's x from which the prologue follows

    bool _Cutscene = false;   // not used here
    bool _ReadytoPlay = false; // the camera actor has reached the heroine

    void init() override;

private:
    void handOverWhenReached();
    // The side of the heroine the camera actor came from: -1 left, 1 right,
    // 0 not seen yet. It has reached her once it stands on her or has passed.
    int cameraSide_ = 0;
};

} // namespace scripts
