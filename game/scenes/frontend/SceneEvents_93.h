#pragma once
// "Opening Pt2 Replay": the prologue walked again from the world map, with
// its music and none of its cutscenes. The heroine reaching the exit
// (region 0) saves the game and returns to the map.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_93 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_93, brisane::SceneScript)
public:
    static constexpr int HEROINE = 19, EXIT_REGION = 0;

    bool _Cutscene = false; // kept from the prologue; not used here
    double _SunLevel = 0;   // likewise

    void init() override;
};

} // namespace scripts
