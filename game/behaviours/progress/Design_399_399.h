#pragma once
// The goal the player strikes from above. The first strike records the
// level's completion, clears the checkpoint and saves; then the goal is
// hurt, the player bounces and walks off to the right with the camera left
// behind, and 5 seconds later the game returns to the world map. Touches
// from the side or below, and later contact reports, change nothing.

#include <memory>
#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_399_399 : public brisane::ActorScript {
    SCRIPT_CLASS(Design_399_399, brisane::ActorScript)
public:
    std::string _Achievement;                // the level's completion flag in "Game List"
    bool _GoalHit = false;                   // struck: the player is driven off to the right
    std::shared_ptr<brisane::Actor> _Player; // the player who struck it
    std::string _Cutscene;                   // the map cutscene of a first completion

    void init() override;

private:
    bool reached_ = false;
};

} // namespace scripts
