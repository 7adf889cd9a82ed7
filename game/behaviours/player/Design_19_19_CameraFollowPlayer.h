#pragma once
// "Camera Follow Player": every step the view is centred on the actor's
// centre moved by the two offsets; the engine keeps it inside the scene.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_19_19_CameraFollowPlayer : public brisane::ActorScript {
    SCRIPT_CLASS(Design_19_19_CameraFollowPlayer, brisane::ActorScript)
public:
    double _XOffset = 0;
    double _YOffset = 0;
    double _UpdatedXOffset = 0; // carried as data only

    void init() override;
};

} // namespace scripts
