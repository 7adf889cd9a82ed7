#pragma once
// Temple Room 06 (scene 70): the sixth challenge room, freeing the ippondata; its exit fades the room to
// white and the hallway in from white.

#include "game/scenes/temple/TempleRoom.h"

namespace scripts {

class SceneEvents_70 : public TempleRoom {
    SCRIPT_CLASS(SceneEvents_70, TempleRoom)
public:
    void init() override;
};

} // namespace scripts
