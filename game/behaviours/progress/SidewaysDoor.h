#pragma once
// The doors a player walks through sideways: touching the door's left side
// carries her past it to the right, touching its right side to the left,
// while the game stands still for a second under the screen overlay. Door
// actors on either side are shut again on arrival.

#include <vector>

#include "engine/behavior/ActorScript.h"

namespace scripts {

struct SidewaysDoorLayout {
    int overlayType;
    const char* overlayAnimation;
    double offset;                 // from the door's x to the player's arrival x, either way
    std::vector<int> closedTypes;  // shown "Closed" on arrival, in this order
    int companionType = -1;        // moved along on arrival; -1: none
    double companionRight = 0;     // its x from the door's x, arriving right
    double companionLeft = 0;      // and arriving left
    int endFromLeftMs;             // "Transitioning" false again after this
    int endFromRightMs;
    bool withItemsMenu;            // "Pause With Items" switched as well as "Pause"
};

// The door's start: its contact listener, then the "_Transitioning" pair.
// `transitioning` is the script's declared "Transitioning" field.
void startSidewaysDoor(brisane::ActorScript& script, bool& transitioning, const SidewaysDoorLayout& layout);

} // namespace scripts
