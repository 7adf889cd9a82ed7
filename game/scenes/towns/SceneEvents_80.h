#pragma once
// Inside Onibaba's cave ("Onibaba Cave Inside", scene 80), where she pulls
// the heroine in. Its music starts a second after the scene; a player who
// reaches the exit (region 0) pauses the game, the sounds fade, the game is
// saved and the world map follows.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_80 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_80, brisane::SceneScript)
public:
    static constexpr int MUSIC = 2412, EXIT_REGION = 0;
    void init() override;
};

} // namespace scripts
