#pragma once
// The pause menu of a scene with no level to retry: resume, back to the
// title scene (the saved game reloaded first) and full screen on or off.
// While it is open it shows the carried items and the quest items under
// their labels, and the camera shows the scene's top-left corner.

#include "game/behaviours/progress/PauseMenu.h"

namespace scripts {

class Design_461_461 : public PauseMenu {
    SCRIPT_CLASS(Design_461_461, PauseMenu)
public:
    void init() override;
};

} // namespace scripts
