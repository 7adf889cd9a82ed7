/*
 * Draws a text card and polls at each update for a reason to go on: the timer's flag or one of two
 * keys. Both ways end in leave().
 */
#include "game/scenes/standin/StandInOpening.h"

#include "engine/graphics/G.h"
#include "game/behaviours/progress/SwitchToMapScene.h"

namespace scripts {

void StandInOpening::init()
{
    runLater(2000, [this] { shown_ = true; });
    addWhenUpdatedListener(nullptr, [this] {
        if (shown_ || isKeyPressed("enter") || isKeyPressed("action1")) leave();
    });
    addWhenDrawingListener(nullptr, [](std::shared_ptr<brisane::G> g) {
        if (!g) return;
        g->drawString("THE OPENING", 170, 90);
        g->drawString("ARROWS MOVE  SPACE JUMPS  SHIFT RUNS", 92, 120);
    });
}

void StandInOpening::leave()
{
    // Once shown_ is set, each update calls this again, so a running transition only delays the
    // exit.
    if (left_ || isTransitioning()) return;
    left_ = true;
    switchToMapScene();
}

const fw::ClassInfo& StandInOpening::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.StandInOpening").build();
    return info;
}

} // namespace scripts
