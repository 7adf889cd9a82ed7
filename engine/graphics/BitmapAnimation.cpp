/*
 * Plays a sheet animation by copying one grid cell at a time into a frame-sized picture. The
 * constructor derives the cell size and the centring offset from the sheet, then fills the picture
 * for the first time. After that, updateBitmap moves the source region to the cell of frameIndex
 * and copies it, and draw and getCurrentImage use whatever was copied last.
 */
#include "engine/graphics/BitmapAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/models/Animation.h"
#include "framework/rt/Reflect.h"

namespace brisane {

// The grid counts are raised to at least 1 because they serve as divisors here and in
// updateBitmap.
BitmapAnimation::BitmapAnimation(std::shared_ptr<fw::BitmapData> sheetImage, int32_t frames, int32_t framesAcross,
                                 int32_t framesDown, std::vector<int> frameDurations, bool loops,
                                 std::shared_ptr<Animation> clock)
    : FrameAnimation(std::move(frameDurations), loops, std::move(clock)), sheet(std::move(sheetImage)),
      across(std::max(framesAcross, 1)), down(std::max(framesDown, 1))
{
    numFrames = frames;
    const double sheetWidth = sheet ? sheet->width() : 0, sheetHeight = sheet ? sheet->height() : 0;
    // Cell sizes are cut to whole pixels, while the offsets below keep the fraction: a sheet 100
    // wide with 3 across gives cells of 33 and an x of -16.67 times SCALE, half a cell to the
    // left.
    frameWidth = int32_t(sheetWidth / across);
    frameHeight = int32_t(sheetHeight / down);
    bitmapData = std::make_shared<fw::BitmapData>(frameWidth, frameHeight);
    x = -(sheetWidth / (2.0 * across)) * Engine::SCALE;
    y = -(sheetHeight / (2.0 * down)) * Engine::SCALE;
    smoothing = Config::getBool("antialias");
    region = fw::Rect{0, 0, frameWidth * Engine::SCALE, frameHeight * Engine::SCALE};
    // With one frame or none there is nothing to play, so the animation counts as finished from
    // the start.
    finished = numFrames <= 1;
    // Has to come after the picture, the cell size and the region are set, since it uses all
    // three.
    updateBitmap();
}

void BitmapAnimation::updateBitmap()
{
    // Frames run row by row: with 4 across and cells of 32 by 32, frame 6 is column 2 of row 1, so
    // the region starts at (64, 32).
    region.x = double(frameIndex % across) * frameWidth;
    region.y = std::floor(double(frameIndex) / across) * frameHeight;
    // Wiping first removes the previous frame where the copy brings no pixels, as with a null
    // sheet.
    bitmapData->fillRect(fw::Rect{0, 0, double(bitmapData->width()), double(bitmapData->height())}, 0);
    if (sheet) bitmapData->copyPixels(*sheet, region, pt, false);
    needsUpdate = false;
}

void BitmapAnimation::draw(G& g, double px, double py, double angle, double /*alpha*/)
{
    g.drawImage(bitmapData, px, py, angle);
}

const fw::ClassInfo& BitmapAnimation::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        fw::ClassBuilder<BitmapAnimation> b("com.brisane.graphics.BitmapAnimation", &fw::Bitmap::staticClassInfo());
        FrameAnimation::declare(b);
        fw::ClassInfo i =
            b.field("sheet", &BitmapAnimation::sheet)
                .field("across", &BitmapAnimation::across)
                .field("down", &BitmapAnimation::down)
                .field("frameWidth", &BitmapAnimation::frameWidth)
                .field("frameHeight", &BitmapAnimation::frameHeight)
                .method("updateBitmap", &BitmapAnimation::updateBitmap)
                .method("getCurrentImage", &BitmapAnimation::getCurrentImage)
                .build();
        // (sheet, numFrames, across, down, durations, looping, model)
        i.setFactory([](std::span<const fw::Dynamic> a) -> std::shared_ptr<fw::Object> {
            using fw::detail::argAt;
            // Anything but an array in the durations argument leaves this list empty.
            std::vector<int> durations;
            if (argAt(a, 4).isArray())
                for (const fw::Dynamic& d : *argAt(a, 4).asArray()) durations.push_back(d.toInt());
            return std::make_shared<BitmapAnimation>(argAt(a, 0).tryAs<fw::BitmapData>(), argAt(a, 1).toInt(),
                                                     argAt(a, 2).toInt(), argAt(a, 3).toInt(), std::move(durations),
                                                     argAt(a, 5).toBool(), argAt(a, 6).tryAs<Animation>());
        });
        return i;
    }();
    return info;
}

} // namespace brisane
