#pragma once
// The two-row pause menu of a level with a checkpoint: resume, or give up
// the checkpoint, save and leave for the world map. While it is open it also
// shows the quest items the player holds.

#include "game/behaviours/progress/PauseMenu.h"

namespace scripts {

class Design_1230_1230 : public PauseMenu {
    SCRIPT_CLASS(Design_1230_1230, PauseMenu)
public:
    void init() override;
};

} // namespace scripts
