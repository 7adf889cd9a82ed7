#include "game/scenes/standin/StandInSplash.h"

#include "engine/graphics/G.h"

namespace scripts {

void StandInSplash::init()
{
    runLater(2000, [this](fw::Dynamic) { leave(); });
    addWhenUpdatedListener(nullptr, guard([this](double, fw::ArrayPtr) {
        if (isKeyPressed("enter") || isKeyPressed("action1")) leave();
    }));
    addWhenDrawingListener(nullptr, guard([](std::shared_ptr<brisane::G> g, double, double, fw::ArrayPtr) {
        if (!g) return;
        g->drawString("YORVANE", 172, 90);
        g->drawString("ARROWS MOVE  SPACE JUMPS  SHIFT RUNS", 92, 120);
    }));
}

void StandInSplash::leave()
{
    if (left_ || isTransitioning()) return;
    left_ = true;
    switchScene(NEXT_SCENE, createFadeOut(0.5), createFadeIn(0.5));
}

const fw::ClassInfo& StandInSplash::staticClassInfo()
{
    static const fw::ClassInfo info = declare<StandInSplash>("scripts.StandInSplash").build();
    return info;
}

} // namespace scripts
