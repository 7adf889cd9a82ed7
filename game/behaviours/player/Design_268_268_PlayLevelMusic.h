#pragma once
// A scene behaviour the data attaches to levels; it does nothing.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class Design_268_268_PlayLevelMusic : public brisane::SceneScript {
    SCRIPT_CLASS(Design_268_268_PlayLevelMusic, brisane::SceneScript)
public:
    void init() override {}
};

} // namespace scripts
