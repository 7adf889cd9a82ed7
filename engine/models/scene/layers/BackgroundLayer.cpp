/*
 * Turns a background model into one displayed child and keeps it moving and animated. `takeModel`
 * finds the model, `load` chooses the child and its scroll factors, and `updatePosition` then runs
 * per step, advancing the animation when there is more than one frame. A plain bitmap is moved by
 * moving the whole layer, while a ScrollingBitmap receives the camera offset and the layer stays
 * put. Most methods therefore branch on the type of `bgChild`.
 */
#include "engine/models/scene/layers/BackgroundLayer.h"

#include <cmath>

#include "engine/Config.h"
#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/models/ImageBackground.h"
#include "engine/models/ScrollingBackground.h"
#include "engine/models/scene/ScrollingBitmap.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/ScriptError.h"
#include "framework/rt/Trace.h"

namespace brisane {

namespace {
// Drops the fraction toward zero, so -50.5 becomes -50, and turns NaN and infinity into 0 so that
// they never reach the display position.
double truncated(double v) { return std::isfinite(v) ? std::trunc(v) : 0; }
} // namespace

BackgroundLayer::BackgroundLayer(int32_t ID, std::string layerName, int32_t order, double scrollFactorX,
                                 double scrollFactorY, double opacity, std::optional<fw::BlendMode> blendMode,
                                 int32_t resourceID_, bool customScroll_)
    : RegularLayer(ID, std::move(layerName), order, scrollFactorX, scrollFactorY, opacity, blendMode),
      resourceID(resourceID_), customScroll(customScroll_)
{
    // Only the model is looked up here; nothing is displayed until `load` runs.
    takeModel();
}

void BackgroundLayer::takeModel()
{
    // Cleared first, so a missing resource or a failed cast does not leave the previous background
    // in place.
    model = nullptr;
    auto resource = Data::get()->getResource(resourceID);
    if (!resource) return;
    model = std::dynamic_pointer_cast<ImageBackground>(resource);
    if (!model) throw fw::ScriptError("Invalid Cast");
}

void BackgroundLayer::load()
{
    if (!model || !model->img) {
        fw::trace(fw::Pos{"BackgroundLayer", __LINE__}, "Warning: Could not load a background. Ignoring...");
        return;
    }
    // Made for every kind of background, even when a ScrollingBitmap is the child that gets shown.
    bitmap = std::make_shared<fw::Bitmap>(model->img, Config::getBool("antialias"));
    currTime = 0;
    currIndex = 0;
    frameCount = int32_t(model->frames.size());
    // A single frame never needs `updateAnimation`, so its duration is not looked at.
    isAnimated = frameCount > 1;

    const double S = Engine::SCALE;
    // Sizes are cut to whole pixels after scaling, so the comparisons with the picture size below
    // work on pixel counts.
    const double sw = int(Engine::screenWidth * S), sh = int(Engine::screenHeight * S);
    const double cw = int(Engine::sceneWidth * S), ch = int(Engine::sceneHeight * S);
    // Skipped once the model is marked as repeated. The picture is read and tested again after
    // this call, so whatever picture the model then holds is the one shown.
    if (model->repeats && !model->repeated) model->drawRepeated(this, int(sw), int(sh));
    const auto& image = model->img;
    if (!image) return;

    double fx = 0, fy = 0;
    if (customScroll) {
        fx = scrollFactorX;
        fy = scrollFactorY;
    } else if (model->repeats) {
        fx = model->parallaxX;
        fy = model->parallaxY;
    } else {
        const double iw = image->width(), ih = image->height();
        // For a screen of 640, a scene of 1280 and a picture of 960, the factor is 1 - 320 / 640 =
        // 0.5. At the camera's far offset of -640 the layer sits at -320, and the picture's right
        // edge lands on 640. The condition also keeps the divisor above zero; when it fails, the
        // factor stays 0 and the picture does not move on that axis.
        if (sw < iw && iw < cw) fx = 1 - (cw - iw) / (cw - sw);
        if (sh < ih && ih < ch) fy = 1 - (ch - ih) / (ch - sh);
    }

    // Tested before `repeats`, because a self-scrolling background needs its velocities passed on
    // whether it repeats or not.
    if (auto scrollingModel = std::dynamic_pointer_cast<ScrollingBackground>(model)) {
        bgChild = std::make_shared<ScrollingBitmap>(image, scrollingModel->xVelocity, scrollingModel->yVelocity, fx, fy,
                                                    resourceID, model->repeats);
    } else if (model->repeats) {
        bgChild = std::make_shared<ScrollingBitmap>(image, 0, 0, fx, fy, resourceID);
    } else {
        cacheWidth = image->width();
        cacheHeight = image->height();
        // `updatePosition` reads the layer's own factors for a plain picture, so the computed ones
        // replace those given to the constructor. In the other branches the child carries the
        // factors.
        scrollFactorX = fx;
        scrollFactorY = fy;
        bgChild = bitmap;
    }
    addChild(bgChild);
}

void BackgroundLayer::loadFromImg(std::shared_ptr<fw::BitmapData> img, bool isTiled)
{
    // Wraps the picture in a one-frame model so that `load` can treat it like a resource. As the
    // model is a ScrollingBackground, the child becomes a ScrollingBitmap even when the picture is
    // not tiled. `resourceID` keeps its old value.
    auto m = std::make_shared<ScrollingBackground>(-1, -1, "", std::vector<int>{100}, 0, 0, isTiled, 0, 0);
    m->img = img;
    m->frames = {img};
    model = m;
    load();
}

void BackgroundLayer::setScrollFactor(double x, double y)
{
    // Stored for every kind of child, but only a plain picture is moved by these fields; a
    // ScrollingBitmap works from its own copies, set below.
    scrollFactorX = x;
    scrollFactorY = y;
    if (auto s = std::dynamic_pointer_cast<ScrollingBitmap>(bgChild)) {
        s->parallaxX = x;
        s->parallaxY = y;
        // One non-zero axis is enough to turn parallax on.
        s->parallax = x != 0 || y != 0;
    }
}

void BackgroundLayer::setScrollSpeed(double x, double y)
{
    // A plain picture has no speed of its own, so the call does nothing for it.
    if (auto s = std::dynamic_pointer_cast<ScrollingBitmap>(bgChild)) {
        s->xVelocity = x;
        s->yVelocity = y;
        s->scrolling = x != 0 || y != 0;
    }
}

void BackgroundLayer::reload(int32_t backgroundID)
{
    if (bgChild) {
        // The old child must go before `load` adds a new one, or both would be drawn. The parent
        // is checked because the child may have been moved to another container. If the new
        // resource is missing, the layer stays empty.
        if (bgChild->parent() == this) removeChild(bgChild);
        bgChild = nullptr;
    }
    resourceID = backgroundID;
    takeModel();
    load();
}

void BackgroundLayer::setImage(std::shared_ptr<fw::BitmapData> bitmapData)
{
    // A layer that found no picture has no plain bitmap to change.
    if (!bitmap) return;
    // With an animated model this picture lasts only until the next `updateAnimation`, which
    // writes the model's own frame again.
    bitmap->bitmapData = std::move(bitmapData);
    currTime = 0;
    currIndex = 0;
    frameCount = model ? int32_t(model->frames.size()) : 0;
    isAnimated = frameCount > 1;
}

void BackgroundLayer::updateAnimation(double elapsed)
{
    currTime += elapsed;
    if (model) {
        // An index without a duration counts as 0, so that frame gives way on the next call.
        const double duration =
            currIndex >= 0 && size_t(currIndex) < model->durations.size() ? model->durations[size_t(currIndex)] : 0;
        if (currTime >= duration) {
            // Time beyond the duration is dropped and one call advances one frame at most. With a
            // duration of 100 and steps of 30, the change comes at 120 and the extra 20 are lost.
            currTime = 0;
            ++currIndex;
            if (currIndex >= frameCount) currIndex = 0;
        }
    }
    // Guards the frame access, since `frameCount` was taken at an earlier moment than this call.
    if (!model || currIndex < 0 || size_t(currIndex) >= model->frames.size()) return;
    const auto& frame = model->frames[size_t(currIndex)];
    if (auto s = std::dynamic_pointer_cast<ScrollingBitmap>(bgChild)) {
        cacheIndex = currIndex;
        const double S = Engine::SCALE;
        if (model->repeats) model->drawRepeated(this, int(Engine::screenWidth * S), int(Engine::screenHeight * S));
        // A repeating background is covered by several bitmaps, and all must show the same frame;
        // otherwise only `image1` carries the picture.
        if (model->repeats) {
            for (fw::Bitmap* b : s->images())
                if (b) b->bitmapData = frame;
        } else if (s->image1) {
            s->image1->bitmapData = frame;
        }
    } else if (bitmap) {
        bitmap->bitmapData = frame;
    }
}

void BackgroundLayer::updatePosition(double x, double y, double elapsed)
{
    if (auto s = std::dynamic_pointer_cast<ScrollingBitmap>(bgChild)) {
        s->update(x, y, elapsed);
    } else {
        // Whole pixels only: an offset of -101 with a factor of 0.5 puts the layer at -50.
        this->x = truncated(scrollFactorX * x);
        this->y = truncated(scrollFactorY * y);
    }
    if (isAnimated) updateAnimation(elapsed);
}

const fw::ClassInfo& BackgroundLayer::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<BackgroundLayer>("com.brisane.models.scene.layers.BackgroundLayer",
                                          &RegularLayer::staticClassInfo())
            .factory([](std::span<const fw::Dynamic> a) -> std::shared_ptr<fw::Object> {
                // Missing trailing arguments read as null, so a script may pass fewer than nine.
                auto arg = [&](size_t i) { return i < a.size() ? a[i] : fw::Dynamic(); };
                std::optional<fw::BlendMode> blend;
                // Null means no blend mode, which keeps the name lookup from running on it.
                if (!arg(6).isNull()) blend = fw::blendModeFromName(arg(6).toString());
                return std::make_shared<BackgroundLayer>(arg(0).toInt(), arg(1).isNull() ? "" : arg(1).toString(),
                                                         arg(2).toInt(), arg(3).toFloat(), arg(4).toFloat(),
                                                         arg(5).toFloat(), blend, arg(7).toInt(), arg(8).toBool());
            })
            .field("model", &BackgroundLayer::model)
            .field("bitmap", &BackgroundLayer::bitmap)
            .field("resourceID", &BackgroundLayer::resourceID)
            .field("customScroll", &BackgroundLayer::customScroll)
            .field("isAnimated", &BackgroundLayer::isAnimated)
            .field("frameCount", &BackgroundLayer::frameCount)
            .field("currIndex", &BackgroundLayer::currIndex)
            .field("currTime", &BackgroundLayer::currTime)
            .field("cacheIndex", &BackgroundLayer::cacheIndex)
            .field("cacheWidth", &BackgroundLayer::cacheWidth)
            .field("cacheHeight", &BackgroundLayer::cacheHeight)
            .field("bgChild", &BackgroundLayer::bgChild)
            .method("load", &BackgroundLayer::load)
            .method("loadFromImg", &BackgroundLayer::loadFromImg)
            .method("setScrollFactor", &BackgroundLayer::setScrollFactor)
            .method("setScrollSpeed", &BackgroundLayer::setScrollSpeed)
            .method("reload", &BackgroundLayer::reload)
            .method("setImage", &BackgroundLayer::setImage)
            .method("updateAnimation", &BackgroundLayer::updateAnimation)
            .method("getBitmap", &BackgroundLayer::getBitmap)
            .build();
    return info;
}

} // namespace brisane
