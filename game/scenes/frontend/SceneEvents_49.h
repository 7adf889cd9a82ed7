#pragma once
// The forest arena of the coin-dodging minigame: one random, symmetric row
// of blocks for the match. The match itself is the minigame's own behaviour;
// the attributes beside "Layout" only carry its names.

#include <memory>

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_49 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_49, brisane::SceneScript)
public:
    bool _GameInSession = false;
    double _Block1 = 0;
    double _Block2 = 0;
    double _Block3 = 0;
    double _Block4 = 0;
    double _Block5 = 0;
    double _Block6 = 0;
    std::shared_ptr<brisane::Actor> _Player1;
    std::shared_ptr<brisane::Actor> _Player2;
    double _Level = 3;

    void init() override;
};

} // namespace scripts
