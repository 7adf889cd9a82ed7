#pragma once
// A scene layer showing one image background: a still picture, a frame
// animation, a picture tiled over the screen (repeating), one that scrolls
// by itself, and one that follows the camera at a fraction of its speed
// (parallax), in any combination.
//
// `load` builds the displayed child from the background: the plain picture
// (`bitmap`), moved with the layer's scroll factors, or a ScrollingBitmap for
// self-scrolling and repeating backgrounds. Without custom scrolling, a plain
// picture larger than the screen and smaller than the scene gets the
// parallax factor that brings its far edge to the screen's edge when the
// camera reaches the scene's edge. A layer whose background or picture is
// missing is traced once and shows nothing. The blend mode has no effect.

#include <cstdint>
#include <memory>

#include "engine/models/scene/layers/RegularLayer.h"
#include "framework/display/Bitmap.h"

namespace brisane {

class ImageBackground;

class BackgroundLayer : public RegularLayer {
    FW_CLASS_INFO
public:
    std::shared_ptr<ImageBackground> model;
    std::shared_ptr<fw::Bitmap> bitmap;
    int32_t resourceID = -1;
    bool customScroll = false; // the layer's own scroll factors are the parallax factors
    bool isAnimated = false;
    int32_t frameCount = 0;
    int32_t currIndex = 0;
    double currTime = 0; // milliseconds on the current frame
    int32_t cacheIndex = 0;
    double cacheWidth = 0, cacheHeight = 0;
    std::shared_ptr<fw::DisplayObject> bgChild; // `bitmap` or a ScrollingBitmap; null before `load`

    // Takes the background resource `resourceID` from the game data (null
    // when there is none; another kind of resource raises "Invalid Cast").
    BackgroundLayer(int32_t ID, std::string layerName, int32_t order, double scrollFactorX, double scrollFactorY,
                    double opacity, std::optional<fw::BlendMode> blendMode, int32_t resourceID, bool customScroll);

    virtual void load();
    // Shows a picture instead of a resource, tiled when `isTiled`.
    virtual void loadFromImg(std::shared_ptr<fw::BitmapData> img, bool isTiled);
    virtual void setScrollFactor(double x, double y);
    virtual void setScrollSpeed(double x, double y);
    // Shows the background resource `backgroundID` instead.
    virtual void reload(int32_t backgroundID);
    // Gives the plain picture new pixels (no change with a ScrollingBitmap child).
    virtual void setImage(std::shared_ptr<fw::BitmapData> bitmapData);
    virtual void updateAnimation(double elapsed);
    virtual std::shared_ptr<fw::DisplayObject> getBitmap() { return bgChild; }

    void updatePosition(double x, double y, double elapsed) override;

private:
    void takeModel();
};

} // namespace brisane
