#pragma once
// A tile-bearing scene layer. Its children, back to front: the tile grid
// (`tiles`, owned by the scene, only shown here), `underActors`, the
// container of the layer's actors (`actorContainer`), `overActors`, and two
// drawing surfaces for scripts (`overlay`: vector graphics, `bitmapOverlay`:
// bitmap target) that are placed against the camera offset so that they stay
// fixed on screen at scroll factor 1.
//
// Each step `updatePosition` moves the layer by its share of the camera
// offset and flags `cameraMoved` when that offset enters another tile column
// or row; the engine then redraws the grid and clears the flag. Between
// those moments moving the sprite alone scrolls the drawn tiles.

#include <cstdint>
#include <memory>

#include "engine/models/scene/layers/RegularLayer.h"

namespace brisane {

class TileLayer;

class Layer : public RegularLayer {
    FW_CLASS_INFO
public:
    std::shared_ptr<TileLayer> tiles;
    std::shared_ptr<fw::Sprite> underActors;
    std::shared_ptr<fw::Sprite> overActors;
    std::shared_ptr<fw::Sprite> actorContainer;
    std::shared_ptr<fw::Sprite> overlay;
    std::shared_ptr<fw::Sprite> bitmapOverlay;
    int32_t color = 0;
    bool drawnOn = false;    // construction finished
    bool cameraMoved = true; // the grid must be redrawn
    int32_t cameraOldX = 1;  // tile column of the scroll offset at the last update
    int32_t cameraOldY = 1;  // tile row of the same

    // `tiles` must not be null. Its alpha goes back to 1 and it draws with
    // the blend mode's name ("null" for none).
    Layer(int32_t ID, std::string layerName, int32_t order, double scrollFactorX, double scrollFactorY,
          double opacity, std::optional<fw::BlendMode> blendMode, std::shared_ptr<TileLayer> tiles);

    void updatePosition(double x, double y, double elapsed) override;
};

} // namespace brisane
