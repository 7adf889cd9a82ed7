#pragma once
// House 02 Main ALT: the twelve-floor house with its doors covered by the
// door animation of actor 306 and a one-second move; the player stops
// walking while the animation plays. The exits store the player's place in
// House 02 Goal, and a pit drops the player out of the scene.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_27 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_27, brisane::SceneScript)
public:
    void init() override;
};

} // namespace scripts
