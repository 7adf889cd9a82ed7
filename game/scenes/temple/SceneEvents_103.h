#pragma once
// Temple Room 05 NEW (scene 103): the other version of the fifth challenge room; it records the same flag as Temple Room 05 and frees the same kawa akago.

#include "game/scenes/temple/TempleRoom.h"

namespace scripts {

class SceneEvents_103 : public TempleRoom {
    SCRIPT_CLASS(SceneEvents_103, TempleRoom)
public:
    void init() override;
};

} // namespace scripts
