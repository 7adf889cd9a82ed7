#pragma once
// Restores the active checkpoint when a level starts: the camera on the
// player, the player at the stored position, and the coins carried when the
// checkpoint was reached.

#include <memory>

#include "engine/behavior/SceneScript.h"

namespace scripts {

class Design_267_267_Checkpoint : public brisane::SceneScript {
    SCRIPT_CLASS(Design_267_267_Checkpoint, brisane::SceneScript)
public:
    std::shared_ptr<brisane::Actor> _Player; // the level's player

    void init() override;
};

} // namespace scripts
