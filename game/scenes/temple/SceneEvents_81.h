#pragma once
// Temple Room 10 (scene 81): the last challenge room, beaten by reaching
// region 1. The win records its flag, saves, and leads to the golden cat
// (scene 113) until "Dudu Costume" is recorded, to the hallway after that.
// Region 0 leads back to the hallway, recording nothing.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_81 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_81, brisane::SceneScript)
public:
    static constexpr int GOLD_CAT_SCENE = 113;

    void init() override;
};

} // namespace scripts
