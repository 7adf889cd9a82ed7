#pragma once
// "Stat Room": the walk-through room that shows the player's progress on
// its board. Entered from the garden side, the player starts at its far
// end. Region 0 leads to the temple hallway and region 1 to the world map,
// each after saving.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_102 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_102, brisane::SceneScript)
public:
    static constexpr int PLAYER = 1, HALLWAY_EXIT = 0, MAP_EXIT = 1;
    static constexpr double GARDEN_SIDE_X = 2740;

    void init() override;
};

} // namespace scripts
