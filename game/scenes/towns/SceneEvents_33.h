#pragma once
// Town 02: the town music, two gates opened, and three groups of covers
// (roofs and walls) that fade away while the player is inside the place
// they hide; the exit leads to the map.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_33 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_33, brisane::SceneScript)
public:
    static constexpr int MUSIC = 746;

    void init() override;
};

} // namespace scripts
