/*
 * Builds the sprite stack of a tile-bearing layer and shifts it as the camera offset changes. The
 * constructor checks and prepares the tile grid, then adds the children in drawing order. From
 * then on updatePosition places the layer, its grid and its overlays from one offset, and compares
 * the tile cell reached with the one remembered from the previous call to decide whether
 * cameraMoved is raised.
 */
#include "engine/models/scene/Layer.h"

#include <cmath>
#include <limits>

#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/models/Scene.h"
#include "engine/models/scene/TileLayer.h"
#include "framework/rt/Reflect.h"

namespace brisane {

namespace {
// int() of a real number: truncated toward zero, saturated at the int range
// (NaN gives 0), so a wild camera offset cannot overflow.
int32_t truncInt(double v)
{
    // Only NaN differs from itself. It has to be caught first, because both range tests below are
    // false for it and the cast would be undefined.
    if (!(v == v)) return 0;
    if (v >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (v <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return int32_t(v);
}
} // namespace

Layer::Layer(int32_t ID, std::string layerName, int32_t order, double scrollFactorX, double scrollFactorY,
             double opacity, std::optional<fw::BlendMode> blendMode, std::shared_ptr<TileLayer> tiles)
    : RegularLayer(ID, std::move(layerName), order, scrollFactorX, scrollFactorY, opacity, blendMode),
      tiles(std::move(tiles))
{
    // The parameter was moved from in the initialiser list, so the member is the one to test and
    // use from here on.
    if (!this->tiles) throw fw::ScriptError("Layer " + std::to_string(ID) + " has no tile layer");
    this->tiles->reset();
    this->tiles->blendName = blendMode ? fw::blendModeName(*blendMode) : "null";
    underActors = std::make_shared<fw::Sprite>();
    actorContainer = std::make_shared<fw::Sprite>();
    overActors = std::make_shared<fw::Sprite>();
    overlay = std::make_shared<fw::Sprite>();
    bitmapOverlay = std::make_shared<fw::Sprite>();
    // The order of these calls is the drawing order, so moving one changes what covers what.
    addChild(this->tiles);
    addChild(underActors);
    addChild(actorContainer);
    addChild(overActors);
    addChild(overlay);
    addChild(bitmapOverlay);
    drawnOn = true;
}

void Layer::updatePosition(double x, double y, double /*elapsed*/)
{
    // The grid's offset is scaled first and truncated after, while the layer's own position below
    // scales an already whole offset. For x = 10.6 and factor 2, tx is 21 but this->x becomes 20,
    // or 22 with pixelsnap.
    const int32_t tx = truncInt(x * scrollFactorX), ty = truncInt(y * scrollFactorY);
    double rx, ry;
    if (Config::getBool("pixelsnap")) {
        // Rounds to the nearest pixel with halves going up: 10.5 gives 11 and -10.5 gives -10.
        rx = truncInt(std::floor(x + 0.5));
        ry = truncInt(std::floor(y + 0.5));
    } else {
        rx = truncInt(x);
        ry = truncInt(y);
    }
    // The overlays are children of the layer, so at scroll factor 1 their -rx cancels the layer's
    // rx; at other factors a remainder is left.
    overlay->x = bitmapOverlay->x = -rx;
    overlay->y = bitmapOverlay->y = -ry;
    tiles->setPosition(-double(tx), -double(ty));
    this->x = truncInt(rx * scrollFactorX);
    this->y = truncInt(ry * scrollFactorY);

    // Without a scene or with a tile size of zero there is no cell to compute, and the size check
    // also prevents a division by zero. The positions above are already set; the flag and the
    // remembered cell stay as they were.
    const Scene* scene = Engine::engine ? Engine::engine->scene.get() : nullptr;
    if (!scene || scene->tileWidth <= 0 || scene->tileHeight <= 0) return;
    const int32_t cx = truncInt(tx / (scene->tileWidth * Engine::SCALE));
    const int32_t cy = truncInt(ty / (scene->tileHeight * Engine::SCALE));
    // The flag is only ever raised here, so a move seen in one call is not lost if another call
    // comes before the redraw. With tiles 32 wide and SCALE 1, going from tx 31 to 32 changes cx
    // from 0 to 1 and raises it.
    cameraMoved = cameraMoved || cx != cameraOldX || cy != cameraOldY;
    cameraOldX = cx;
    cameraOldY = cy;
}

const fw::ClassInfo& Layer::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<Layer>("com.brisane.models.scene.Layer", &RegularLayer::staticClassInfo())
            .factory([](std::span<const fw::Dynamic> a) -> std::shared_ptr<fw::Object> {
                auto arg = [&](size_t i) { return i < a.size() ? a[i] : fw::Dynamic(); };
                std::optional<fw::BlendMode> blend;
                // A null or absent blend argument leaves blend empty, which the constructor passes
                // to the grid as the name "null".
                if (!arg(6).isNull()) blend = fw::blendModeFromName(arg(6).toString());
                return std::make_shared<Layer>(arg(0).toInt(), arg(1).isNull() ? "" : arg(1).toString(),
                                               arg(2).toInt(), arg(3).toFloat(), arg(4).toFloat(), arg(5).toFloat(),
                                               blend, arg(7).as<TileLayer>());
            })
            .field("tiles", &Layer::tiles)
            .field("underActors", &Layer::underActors)
            .field("overActors", &Layer::overActors)
            .field("actorContainer", &Layer::actorContainer)
            .field("overlay", &Layer::overlay)
            .field("bitmapOverlay", &Layer::bitmapOverlay)
            .field("color", &Layer::color)
            .field("drawnOn", &Layer::drawnOn)
            .field("cameraMoved", &Layer::cameraMoved)
            .field("cameraOldX", &Layer::cameraOldX)
            .field("cameraOldY", &Layer::cameraOldY)
            .build();
    return info;
}

} // namespace brisane
