#pragma once
// "Player Death In Hole": once per scene, when the "Player" actor has
// fallen below the scene, every sound stops and the level's lose theme
// plays once on channel 3.

#include <memory>

#include "engine/behavior/SceneScript.h"

namespace brisane {
class Sound;
}

namespace scripts {

class Design_163_163_PlayerDeathInHole : public brisane::SceneScript {
    SCRIPT_CLASS(Design_163_163_PlayerDeathInHole, brisane::SceneScript)
public:
    std::shared_ptr<brisane::Actor> _Player;
    std::shared_ptr<brisane::Sound> _LevelLoseTheme;
    bool _alive = false; // set by init; false again after the fall
    bool _CoinsCollected = false;

    void init() override;
};

} // namespace scripts
