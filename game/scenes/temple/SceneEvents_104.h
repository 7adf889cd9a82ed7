#pragma once
// Temple Room 07 (scene 104): the seventh challenge room, with actor 24 as
// the player, the nekomata-kun to free and a coin shower: the first time
// the player enters region 1 the room's coins start to fall, and they keep
// falling off the screen.

#include "game/scenes/temple/TempleRoom.h"

namespace scripts {

class SceneEvents_104 : public TempleRoom {
    SCRIPT_CLASS(SceneEvents_104, TempleRoom)
public:
    bool _CoinsStarted = false;
    double _FadeTime = 0;
    double _TimeBeforeReload = 0;

    void init() override;

private:
    void startCoinShower(const std::shared_ptr<brisane::Actor>& a);
};

} // namespace scripts
