#pragma once
// Stand-in for the opening (scene 85) until it exists: shows a card and,
// after two seconds or on "enter" or "action1", leads a new game on to the
// world map.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class StandInOpening : public brisane::SceneScript {
    SCRIPT_CLASS(StandInOpening, brisane::SceneScript)
public:
    void init() override;

private:
    void leave();
    bool left_ = false;
};

} // namespace scripts
