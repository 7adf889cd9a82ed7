#pragma once
// Temple Room 01 (scene 66): the first challenge room, freeing the zashiki warashi.

#include "game/scenes/temple/TempleRoom.h"

namespace scripts {

class SceneEvents_66 : public TempleRoom {
    SCRIPT_CLASS(SceneEvents_66, TempleRoom)
public:
    void init() override;
};

} // namespace scripts
