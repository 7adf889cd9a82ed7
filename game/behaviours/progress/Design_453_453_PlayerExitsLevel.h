#pragma once
// The level's exit: the player entering the "Exit Region" pauses the game,
// fades the sounds and leaves for the world map. Nothing is recorded or saved.

#include <memory>

#include "engine/behavior/SceneScript.h"

namespace brisane {
class Region;
}

namespace scripts {

class Design_453_453_PlayerExitsLevel : public brisane::SceneScript {
    SCRIPT_CLASS(Design_453_453_PlayerExitsLevel, brisane::SceneScript)
public:
    std::shared_ptr<brisane::Region> _ExitRegion;

    void init() override;
};

} // namespace scripts
