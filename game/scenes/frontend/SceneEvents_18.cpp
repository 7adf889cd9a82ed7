/*
 * Runs the start-up as a chain: a second's wait, the logo, two more seconds, the load, then the
 * settings and the title. `applySettings` must come from the load's callback, because the gamepad
 * name and the option list it reads are saved attributes. The load result is ignored, so the title
 * is reached either way.
 */
#include "game/scenes/frontend/SceneEvents_18.h"

#include "engine/graphics/transitions/Transition.h"
#include "engine/input/Input.h"
#include "engine/utils/Utils.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/frontend/FrontEnd.h"

namespace scripts {

using namespace frontend;

void SceneEvents_18::init()
{
    unpause();
    hideCursor();
    runLater(1000, [this] { showLogo(); });
}

void SceneEvents_18::showLogo()
{
    createRecycledActor(getActorType(LOGO_TYPE), 40, 20, FRONT);
    playSound(getSound(LOGO_SOUND));
    runLater(2000, [] { progress::loadProgress([](bool) { applySettings(); }); });
}

void SceneEvents_18::applySettings()
{
    brisane::Input::enableJoystick();
    brisane::Input::loadJoystickConfig(gamepadConfigName(getGameAttribute(Gamepad)));
    mapDefaultPadLayout();
    if (brisane::Utils::contains(getGameAttribute(ConfigList), fw::Dynamic(FullScreen))) toggleFullScreen();
    switchTo(TITLE_SCENE, createFadeOut(1.0), createFadeIn(1.0));
}

const fw::ClassInfo& SceneEvents_18::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_18").build();
    return info;
}

} // namespace scripts
