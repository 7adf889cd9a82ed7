#pragma once
// Temple Room 04 (scene 69): the fourth challenge room, freeing the azuki arai.

#include "game/scenes/temple/TempleRoom.h"

namespace scripts {

class SceneEvents_69 : public TempleRoom {
    SCRIPT_CLASS(SceneEvents_69, TempleRoom)
public:
    void init() override;
};

} // namespace scripts
