/*
 * Clears the coin count at init and then works through three key listeners, which act on the press
 * and ignore the release. The selector's place is not stored here: each step reads the actor's x
 * and writes it back.
 */
#include "game/scenes/frontend/SceneEvents_73.h"

#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/frontend/FrontEnd.h"

namespace scripts {

using namespace frontend;

void SceneEvents_73::init()
{
    setGameAttribute(progress::Coin, 0);
    addKeyStateListener("right", [](bool pressed) {
        auto selector = getActor(SELECTOR);
        // The limit is tested before the step, so it bounds where a step may start: from x 1980
        // the selector still moves, to 2040.
        if (pressed && selector->getX() <= RIGHT_LIMIT) {
            selector->setX(selector->getX() + STEP);
            play(SOUND_CURSOR_UP);
        }
    });
    addKeyStateListener("left", [](bool pressed) {
        auto selector = getActor(SELECTOR);
        if (pressed && selector->getX() >= LEFT_LIMIT) {
            selector->setX(selector->getX() - STEP);
            play(SOUND_CURSOR_DOWN);
        }
    });
    addKeyStateListener("enter", [](bool pressed) {
        if (!pressed) return;
        fadeOutForAllSounds(1);
        switchTo(RECORD_STORE_SCENE, createCircleOut(1), createCircleIn(1));
    });
}

const fw::ClassInfo& SceneEvents_73::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_73").build();
    return info;
}

} // namespace scripts
