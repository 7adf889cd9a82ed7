#pragma once
// Stand-in for the opening (scene 85) until it exists: shows a card and,
// once it has shown for two seconds or on "enter" or "action1", leads a new
// game on to the world map as soon as no scene transition runs.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class StandInOpening : public brisane::SceneScript {
    SCRIPT_CLASS(StandInOpening, brisane::SceneScript)
public:
    void init() override;

private:
    void leave();
    bool shown_ = false;
    bool left_ = false;
};

} // namespace scripts
