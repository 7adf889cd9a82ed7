#pragma once
// The pause menu with the items the player carries: a row of item pictures
// under the cursor; "left" and "right" move a selector along it, and
// "action1" on an item uses it: the item leaves "Item List", the menu closes
// and the item's effect appears at the player. A used lantern is remembered
// for the level and comes back half a second after each start of the scene.

#include <memory>

#include "game/behaviours/progress/PauseMenu.h"

namespace scripts {

class Design_910_910 : public PauseMenu {
    SCRIPT_CLASS(Design_910_910, PauseMenu)
public:
    std::shared_ptr<brisane::Actor> _Player;

    void init() override;

private:
    bool hasItems() const;
    void openItemRow();
    void useItemAt(double x);
    void restoreLantern(int typeID);
};

} // namespace scripts
