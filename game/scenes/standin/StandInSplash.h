#pragma once
// Stand-in for the game's first scene until the front end exists: shows the
// game's name and, after two seconds or on "enter" or "action1", fades into
// the movement test scene (46, "TESTS").

#include "engine/behavior/SceneScript.h"

namespace scripts {

class StandInSplash : public brisane::SceneScript {
    SCRIPT_CLASS(StandInSplash, brisane::SceneScript)
public:
    static constexpr int NEXT_SCENE = 46;
    void init() override;

private:
    void leave();
    bool left_ = false;
};

} // namespace scripts
