#pragma once
// Boss02: the oni arena. Two blocks rise, stand and sink with the player
// (actor 2) and zig-zag at marked heights; a band under block 1 is deadly.
// Landing on the oni (actor 253) from above hits it; when its hit points run
// out the arena clears, and the exit leaves the path reveal "Boss 02 CUT" for
// the world map on the first clear.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_37 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_37, brisane::SceneScript)
public:
    bool _PlayerAlive = true;
    double _OniHP = 3;

    void init() override;

private:
    void hitOni(const std::shared_ptr<brisane::Actor>& stomper);
    void beaten();
};

} // namespace scripts
