#pragma once
// The goal of an ordinary level. The player's first touch records the
// level's completion, clears the checkpoint and saves; once the save has
// reported, the pause menus are switched off, the goal rings while the
// player celebrates, and 4 seconds later the game returns to the world map.
// Later contact reports change nothing.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_228_228_GoalHit : public brisane::ActorScript {
    SCRIPT_CLASS(Design_228_228_GoalHit, brisane::ActorScript)
public:
    std::string _Achievement; // the level's completion flag in "Game List"
    std::string _Cutscene;    // the map cutscene of a first completion

    void init() override;

private:
    bool reached_ = false;
};

} // namespace scripts
