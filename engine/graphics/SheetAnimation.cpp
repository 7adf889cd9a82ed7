/*
 * Shows one tile of a sheet at a time, with the tile index equal to the frame index kept by
 * FrameAnimation. When that class raises needsUpdate, updateBitmap() redraws the sprite's own
 * graphics and clears the flag. draw() is a separate path that paints the current frame into a
 * drawing context and leaves the sprite untouched. getCurrentImage() copies the frame's pixels out
 * of the sheet's image.
 */
#include "engine/graphics/SheetAnimation.h"

#include <cmath>

#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/models/Animation.h"
#include "framework/display/BitmapData.h"
#include "framework/display/Graphics.h"
#include "framework/display/Tilesheet.h"
#include "framework/rt/Reflect.h"

namespace brisane {

SheetAnimation::SheetAnimation(std::shared_ptr<fw::Tilesheet> sheet, std::vector<int> frameDurations,
                               int32_t width, int32_t height, bool loops, std::shared_ptr<Animation> clock)
    : FrameAnimation(std::move(frameDurations), loops, std::move(clock)), frameWidth(width), frameHeight(height),
      tilesheet(std::move(sheet))
{
    // Half the scaled frame is taken off each way, so the frame's middle falls on the parent's
    // origin: a width of 32 at SCALE 2 gives x = -32.
    x = -frameWidth * 0.5 * Engine::SCALE;
    y = -frameHeight * 0.5 * Engine::SCALE;
    // One duration stands for one frame, so the length of the list decides how many frames play.
    numFrames = int32_t(durations.size());
    updateBitmap();
}

std::shared_ptr<fw::Tilesheet> SheetAnimation::makeSheet(std::shared_ptr<fw::BitmapData> image,
                                                                     int32_t frameCount, int32_t framesAcross,
                                                                     int32_t width, int32_t height)
{
    auto sheet = std::make_shared<fw::Tilesheet>(std::move(image));
    const int32_t across = framesAcross > 0 ? framesAcross : 1;
    // The remainder picks the column and the quotient the row: with 4 across and 32 by 32 frames,
    // frame 5 has its corner at (32, 32). Tiles must be added in this order for tile i to be frame
    // i.
    for (int32_t i = 0; i < frameCount; ++i)
        sheet->addTileRect(fw::Rect{double(width) * (i % across), double(height) * (i / across), double(width),
                                    double(height)});
    return sheet;
}

void SheetAnimation::updateBitmap()
{
    // The layout is x, y, tile index, red, green, blue, as TILE_RGB expects. x and y stay 0
    // because the sprite's position already places the frame.
    data.assign(6, 0);
    data[2] = frameIndex;
    using T = fw::Tilesheet;
    int flags = T::TILE_RGB;
    // A tint takes precedence: blendName is looked at only without one. Names other than the three
    // tested draw with no blend flag.
    if (tint) {
        data[3] = redValue;
        data[4] = greenValue;
        data[5] = blueValue;
    } else {
        data[3] = data[4] = data[5] = 1;
        if (blendName == "ADD") flags |= T::TILE_BLEND_ADD;
        else if (blendName == "MULTIPLY") flags |= T::TILE_BLEND_MULTIPLY;
        else if (blendName == "SCREEN") flags |= T::TILE_BLEND_SCREEN;
    }
    // The old frame must go first, or the new one would be drawn on top of it.
    graphics.clear();
    if (tilesheet) tilesheet->drawTiles(graphics, data, Config::getBool("antialias"), flags);
    needsUpdate = false;
}

void SheetAnimation::draw(G& g, double px, double py, double angle, double alpha)
{
    if (!g.graphics || !tilesheet) return;
    // Position, tile, angle and alpha must stay in this order to match the rotation and alpha
    // flags. Tint and blend play no part here.
    const double tile[] = {px, py, double(frameIndex), angle, alpha};
    tilesheet->drawTiles(*g.graphics, tile, Config::getBool("antialias"),
                         fw::Tilesheet::TILE_ROTATION | fw::Tilesheet::TILE_ALPHA);
}

std::shared_ptr<fw::BitmapData> SheetAnimation::getCurrentImage()
{
    const int w = int(width()), h = int(height());
    // Starts fully transparent, so a caller gets a blank image, not null, when there is nothing to
    // copy.
    auto out = std::make_shared<fw::BitmapData>(w, h, true, 0x00FFFFFF);
    auto image = getBitmap();
    if (!image || w <= 0 || h <= 0) return out;
    // A sheet with no frames across counts as one column.
    const int32_t across = framesAcross > 0 ? framesAcross : 1;
    const int sx = w * (frameIndex % across), sy = h * int(std::floor(double(frameIndex) / across));
    out->copyPixels(*image, fw::Rect{double(sx), double(sy), double(w), double(h)}, fw::Point{0, 0}, false);
    return out;
}

std::shared_ptr<fw::BitmapData> SheetAnimation::getBitmap() { return tilesheet ? tilesheet->image() : nullptr; }

fw::Rect SheetAnimation::contentBounds() const
{
    // Unscaled frame pixels, independent of what is currently drawn.
    return fw::Rect{0, 0, double(frameWidth), double(frameHeight)};
}

const fw::ClassInfo& SheetAnimation::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        fw::ClassBuilder<SheetAnimation> b("com.brisane.graphics.SheetAnimation", &fw::Sprite::staticClassInfo());
        // The builder names only fw::Sprite as the base, so the members of the second base,
        // FrameAnimation, are declared here by hand.
        FrameAnimation::declare(b);
        return b.field("tint", &SheetAnimation::tint)
            .field("redValue", &SheetAnimation::redValue)
            .field("greenValue", &SheetAnimation::greenValue)
            .field("blueValue", &SheetAnimation::blueValue)
            .field("blendName", &SheetAnimation::blendName)
            .field("framesAcross", &SheetAnimation::framesAcross)
            .field("frameWidth", &SheetAnimation::frameWidth)
            .field("frameHeight", &SheetAnimation::frameHeight)
            .method("updateBitmap", &SheetAnimation::updateBitmap)
            .method("getCurrentImage", &SheetAnimation::getCurrentImage)
            .method("getBitmap", &SheetAnimation::getBitmap)
            .build();
    }();
    return info;
}

} // namespace brisane
