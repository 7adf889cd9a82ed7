// The per-frame drawing pass: what the display list cannot do by itself.

#include <cmath>

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "engine/models/scene/Layer.h"
#include "engine/models/scene/TileLayer.h"
#include "framework/display/Sprite.h"

namespace brisane {

// Repaints by hand what changes between frames, in a fixed order: the layer overlays are cleared,
// actors with drawing listeners paint on their layer's overlay, then come the tiles, the
// scene-wide listeners on the transition layer, the running transition and the shaders. All
// drawing listeners share the one object `g`, so its target, actor and origin are set anew before
// each call.
void Engine::draw()
{
    if (metObserver) noteSeen();
    for (auto& l : interactiveLayers) {
        auto layer = std::dynamic_pointer_cast<Layer>(l);
        if (!layer) continue;
        if (layer->overlay) layer->overlay->graphics.clear();
        if (layer->bitmapOverlay) layer->bitmapOverlay->graphics.clear();
    }

    if (!hudActors.empty()) {
        for (int id : hudActors.keys()) {
            auto a = hudActors.get(id);
            if (a && (a->dead || a->recycled)) hudActors.remove(id);
        }
    }

    if (g && !allActors.empty()) {
        allActors.forEach([this](int, std::shared_ptr<Actor>& a) {
            if (!a || !a->whenDrawingListeners || a->whenDrawingListeners->empty()) return;
            // An actor whose layer is gone or has no overlay is skipped.
            auto layer = std::dynamic_pointer_cast<Layer>(layers.get(a->layerID));
            if (!layer) return;
            layer->drawnOn = true;
            g->graphics = &layer->overlay->graphics;
            g->canvas = layer->bitmapOverlay.get();
            g->drawActor = true;
            g->actor = a.get();
            // A smoothly moving actor is placed from its drawn position, not its collision
            // position. With drawX 100, cacheWidth 33, offset 2 and scaleX 2, x is 2 * (100 - 16 -
            // 2) = 164.
            if (a->smoothMove) {
                g->x = g->scaleX * (a->drawX - std::floor(a->cacheWidth * 0.5) - a->currOffset.x);
                g->y = g->scaleY * (a->drawY - std::floor(a->cacheHeight * 0.5) - a->currOffset.y);
            } else {
                g->x = g->scaleX * a->colX;
                g->y = g->scaleY * a->colY;
            }
            g->resetGraphicsSettings();
            invokeListeners4(a->whenDrawingListeners, fw::Dynamic(g), 0, 0);
        });
    }

    for (auto& l : interactiveLayers) {
        auto layer = std::dynamic_pointer_cast<Layer>(l);
        // Tiles are redrawn only if the camera moved or an animated tile changed. `tileUpdated` is
        // reset after the loop, so that each layer still sees it.
        if (!layer || !(layer->cameraMoved || tileUpdated)) continue;
        if (layer->tiles) layer->tiles->draw(int(layer->scrollFactorX * cameraX), int(layer->scrollFactorY * cameraY));
        layer->cameraMoved = false;
    }
    tileUpdated = false;

    if (g && transitionLayer) {
        g->graphics = &transitionLayer->graphics;
        g->canvas = transitionBitmapLayer.get();
        g->drawActor = false;
        g->actor = nullptr;
        g->x = g->y = 0;
        g->graphics->clear();
        if (g->canvas) g->canvas->graphics.clear();
        g->resetGraphicsSettings();
        if (whenDrawingListeners) invokeListeners4(whenDrawingListeners, fw::Dynamic(g), 0, 0);
    }

    // A leaving transition takes precedence; the entering one is drawn only when none is active.
    if (leave && leave->isActive()) leave->draw(nullptr);
    else if (enter && enter->isActive()) enter->draw(nullptr);

    drawShaders();
}

} // namespace brisane
