#pragma once
// "Temple Break": a rest room inside the temple with the progress board of
// the statistics room (its temple marker drawn as "Temples", the final
// boss lit by "Boss 04 Beat", no second house). Region 0 leads on to the
// temple hallway without saving.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_107 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_107, brisane::SceneScript)
public:
    static constexpr int HALLWAY_EXIT = 0;

    void init() override;
};

} // namespace scripts
