#pragma once
// Volcano 02: nine slow shuttles, actor 118 hidden and shown by two pairs
// of touching actors, and the exit.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_22 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_22, brisane::SceneScript)
public:
    void init() override;
};

} // namespace scripts
