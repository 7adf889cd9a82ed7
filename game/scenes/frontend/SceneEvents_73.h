#pragma once
// The sound test: a selector steps along a long strip with "left" and
// "right"; "enter" leaves for the record store. What each stop plays
// belongs to the scene's own actors.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_73 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_73, brisane::SceneScript)
public:
    static constexpr int SELECTOR = 10;
    static constexpr int STEP = 60, RIGHT_LIMIT = 1980, LEFT_LIMIT = 200;
    static constexpr int RECORD_STORE_SCENE = 75;

    void init() override;
};

} // namespace scripts
