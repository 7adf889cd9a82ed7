#pragma once
// The scene side of the on-screen controls: when the scene starts the
// pointer is hidden and the four direction controls are released. Its
// fields are carried as data only.

#include <memory>

#include "engine/behavior/SceneScript.h"

namespace scripts {

class Design_74_74_MobileControls : public brisane::SceneScript {
    SCRIPT_CLASS(Design_74_74_MobileControls, brisane::SceneScript)
public:
    bool _pressingRight = false;
    bool _pressingLeft = false;
    bool _pressingDown = false;
    bool _pressingUp = false;
    bool _pressedDown = false;
    std::shared_ptr<brisane::Actor> _Player;

    void init() override;
};

} // namespace scripts
