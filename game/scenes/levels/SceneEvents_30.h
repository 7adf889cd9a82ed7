#pragma once
// Cave 01 SECRET: the hidden cave room. Its music, and actor 27 launched
// upwards one second after the start.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_30 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_30, brisane::SceneScript)
public:
    void init() override;
};

} // namespace scripts
