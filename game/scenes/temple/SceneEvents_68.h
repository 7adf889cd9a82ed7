#pragma once
// Temple Room 03 (scene 68): the third challenge room, freeing the seto taisho, who faces left until then.

#include "game/scenes/temple/TempleRoom.h"

namespace scripts {

class SceneEvents_68 : public TempleRoom {
    SCRIPT_CLASS(SceneEvents_68, TempleRoom)
public:
    void init() override;
};

} // namespace scripts
