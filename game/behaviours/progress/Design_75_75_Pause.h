#pragma once
// The pause menu of a level: resume, retry (the scene reloaded) and quit to
// the world map, with the collection totals under it. When the level's map
// piece is held the cursor stands further left and the map (actor type
// 2061) is fixed to the screen while the menu is open.

#include "game/behaviours/progress/PauseMenu.h"

namespace scripts {

class Design_75_75_Pause : public PauseMenu {
    SCRIPT_CLASS(Design_75_75_Pause, PauseMenu)
public:
    void init() override;
};

} // namespace scripts
