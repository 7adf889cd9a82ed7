#pragma once
// Town01: the outskirts' music gives way to the town's once the player is
// well inside (and back only once she is well out again), the camera holds
// still over two stretches of the town, and the exit leads to the map.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_71 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_71, brisane::SceneScript)
public:
    static constexpr int PLAYER = 1;
    static constexpr int OUTSKIRTS_MUSIC = 1199, TOWN_MUSIC = 793;

    bool _inTown = false;

    void init() override;

private:
    void trackTownBoundary();
    void holdCameraInStretches();
};

} // namespace scripts
