/*
 * Draws a title card and moves on to the next scene when a timer fires or a key is pressed, both
 * through leave().
 */
#include "game/scenes/standin/StandInSplash.h"

#include "engine/graphics/G.h"

namespace scripts {

void StandInSplash::init()
{
    runLater(2000, [this] { leave(); });
    addWhenUpdatedListener(nullptr, [this] {
        if (isKeyPressed("enter") || isKeyPressed("action1")) leave();
    });
    addWhenDrawingListener(nullptr, [](std::shared_ptr<brisane::G> g) {
        if (!g) return;
        g->drawString("YORVANE", 172, 90);
        g->drawString("ARROWS MOVE  SPACE JUMPS  SHIFT RUNS", 92, 120);
    });
}

void StandInSplash::leave()
{
    // Timer and keys can both arrive here; left_ lets only the first accepted call switch the
    // scene.
    if (left_ || isTransitioning()) return;
    left_ = true;
    switchScene(NEXT_SCENE, createFadeOut(0.5), createFadeIn(0.5));
}

const fw::ClassInfo& StandInSplash::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.StandInSplash").build();
    return info;
}

} // namespace scripts
