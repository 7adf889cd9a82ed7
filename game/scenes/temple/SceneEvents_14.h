#pragma once
// Temple Room 05 (scene 14): the walk-out version of the fifth challenge
// room. Passing the goal takes the controls away and walks the player off
// to the right; the beat region (2) records the flag, saves and returns to
// the hallway. The kawa akago is freed and the exit (region 0) works as in
// the frame.

#include <string>

#include "game/scenes/temple/TempleRoom.h"

namespace scripts {

class SceneEvents_14 : public TempleRoom {
    SCRIPT_CLASS(SceneEvents_14, TempleRoom)
public:
    std::string _NekoNumber;

    void init() override;

private:
    void walkOutOnPassingGoal();
    void recordTempleBeatOnExit(const std::shared_ptr<brisane::Actor>& a);
};

} // namespace scripts
