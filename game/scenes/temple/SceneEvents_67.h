#pragma once
// Temple Room 02 (scene 67): the second challenge room, freeing the tofu kozo, who faces left until then.

#include "game/scenes/temple/TempleRoom.h"

namespace scripts {

class SceneEvents_67 : public TempleRoom {
    SCRIPT_CLASS(SceneEvents_67, TempleRoom)
public:
    void init() override;
};

} // namespace scripts
