#pragma once
// Temple Room 09 (scene 91): the ninth challenge room, with no yokai to free.

#include "game/scenes/temple/TempleRoom.h"

namespace scripts {

class SceneEvents_91 : public TempleRoom {
    SCRIPT_CLASS(SceneEvents_91, TempleRoom)
public:
    void init() override;
};

} // namespace scripts
