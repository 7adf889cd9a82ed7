#pragma once
// The glitch screen: the collected cats are taken from the player's
// progress, the sound channels fill one by one with noise, and ten seconds
// later the game saves and the application ends.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_96 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_96, brisane::SceneScript)
public:
    bool _CanQuit = false;

    static constexpr int NOISE = 2416;
    static constexpr int NOISE_MS = 300, CLOSING_MS = 10000;
    static constexpr int CATS = 60;

    void init() override;
};

} // namespace scripts
