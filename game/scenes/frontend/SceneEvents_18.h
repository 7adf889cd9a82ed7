#pragma once
// The logo splash, the game's first scene: shows the logo with its sound,
// loads the saved game, applies the saved gamepad mapping and full screen,
// and fades to the title about three seconds after it starts. Input does
// not shorten it.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_18 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_18, brisane::SceneScript)
public:
    static constexpr int LOGO_TYPE = 531;
    static constexpr int LOGO_SOUND = 495;

    void init() override;

private:
    void showLogo();
    static void applySettings();
};

} // namespace scripts
