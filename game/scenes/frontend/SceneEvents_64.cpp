/*
 * Starts the music and draws a number at init, then waits for one of two keys. Both stop the
 * music's channel and play the same sound before switching scenes; the number matters only to
 * "action1".
 */
#include "game/scenes/frontend/SceneEvents_64.h"

#include <cmath>

#include "engine/graphics/transitions/Transition.h"
#include "game/scenes/frontend/FrontEnd.h"

namespace scripts {

using namespace frontend;

void SceneEvents_64::init()
{
    hideCursor();
    loopSoundOnChannel(getSound(MUSIC), 1);
    set(_LevelNumber, double(randomInt(std::floor(1), std::floor(3))));
    addKeyStateListener("action1", [this](bool pressed) {
        if (!pressed) return;
        stopSoundOnChannel(1);
        play(CONFIRM);
        // The drawn number counts from 1 and the array from 0: a 2 picks ARENAS[1], scene 50.
        for (int n = 1; n <= 3; ++n)
            if (_LevelNumber == n) switchTo(ARENAS[n - 1], createBlindsOut(1), createBlindsIn(1));
    });
    addKeyStateListener("enter", [](bool pressed) {
        if (!pressed) return;
        stopSoundOnChannel(1);
        play(CONFIRM);
        switchTo(TITLE_SCENE, createFadeOut(1), createFadeIn(1));
    });
}

const fw::ClassInfo& SceneEvents_64::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.SceneEvents_64").attribute("Level Number", BR_MEMBER(_LevelNumber)).build();
    return info;
}

} // namespace scripts
