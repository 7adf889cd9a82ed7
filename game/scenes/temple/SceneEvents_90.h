#pragma once
// Temple Room 08 (scene 90): the largest challenge room. Besides the frame
// (the tanuki tsuki to free) it shuttles ten vertical movers between their
// limits, wakes a pursuer with its own music when the player enters region
// 1, and clears the level's coin count when the player wins or leaves
// through region 2, which also saves.

#include "game/scenes/temple/TempleRoom.h"

namespace scripts {

class SceneEvents_90 : public TempleRoom {
    SCRIPT_CLASS(SceneEvents_90, TempleRoom)
public:
    // A vertical mover: its limits (top-left y), the wait at each, the
    // velocities it leaves them with, and the y it restarts from after its
    // wait at the bottom (0: the bottom itself).
    struct Mover {
        int actor;
        double bottom, top, waitMs, rise, fall, restartY;
    };
    static const Mover MOVERS[10];
    static constexpr int PURSUER = 646, PURSUER_MUSIC = 966;

    void init() override;

private:
    void cycleVerticalMover(const Mover& m);
    void wakePursuerOnRegion(const std::shared_ptr<brisane::Actor>& a);
    void leaveToHallwaySceneClearingCoins(const std::shared_ptr<brisane::Actor>& a);
};

} // namespace scripts
