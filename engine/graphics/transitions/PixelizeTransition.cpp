/*
 * Renders the scene offscreen on each draw and repaints it as a grid of flat squares. start shows
 * an empty shape and tweens pixelSize, the value that drives the effect; draw derives the grid
 * from it, reads one pixel per square from srcImg and adds a filled rectangle. The work grows as
 * the squares shrink: at size 2 a 640 by 480 screen takes 76800 squares.
 */
#include "engine/graphics/transitions/PixelizeTransition.h"

#include <cmath>

#include "framework/display/BitmapData.h"
#include "framework/display/Shape.h"
#include "framework/rt/Reflect.h"

namespace brisane {

PixelizeTransition::PixelizeTransition(double duration, int32_t beginPixelSize, int32_t endPixelSize)
    : Transition(duration), pixelSize(beginPixelSize), beginPixelSize(beginPixelSize), endPixelSize(endPixelSize)
{
}

void PixelizeTransition::start()
{
    beginRun();
    rect = std::make_shared<fw::Shape>();
    srcImg = newScreenBitmap();
    pixelRect = fw::Rect{};
    // The shape is still empty, so the scene shows unchanged until draw meets a size above 1.
    show(rect);
    tweenToEnd(shared_from_this(), {{"pixelSize", endPixelSize}});
}

void PixelizeTransition::draw(G*)
{
    // At size 1 the last mosaic stays as it is. Sizes below 1 have no
    // squares to draw and are treated the same way.
    if (!rect || pixelSize <= 1) return;
    fw::Graphics& g = rect->graphics;
    g.clear();
    drawScene(*srcImg);

    const double w = screenW(), h = screenH();
    // Rounded up so that the last column and row reach the far edges. With w 640, h 480 and size
    // 100 there are 7 columns and 5 rows, overhangs of 60 and 20, and a first square at (-30,
    // -10).
    c = int32_t(std::ceil(w / pixelSize));
    r = int32_t(std::ceil(h / pixelSize));
    xOverflow = int32_t(pixelSize * c - w);
    yOverflow = int32_t(pixelSize * r - h);
    pixelRect = fw::Rect{-xOverflow * 0.5, -yOverflow * 0.5, double(pixelSize), double(pixelSize)};
    // In that example this is 50, so the first sample is at (20, 40); the last column starts at
    // 570 and samples at 620, still below 640.
    halfSize = int32_t(pixelSize * 0.5);

    for (int row = 0; row < r; ++row) {
        for (int col = 0; col < c; ++col) {
            // The overhang is split evenly, so the sample lies inside the picture.
            const uint32_t sample = srcImg->getPixel32(int(pixelRect.x + halfSize), int(pixelRect.y + halfSize));
            g.beginFill(sample & 0xFFFFFF, 1);
            g.drawRect(pixelRect.x, pixelRect.y, pixelRect.width, pixelRect.height);
            pixelRect.x += pixelSize;
        }
        // Back to the left column, or the next row would begin beyond the right edge.
        pixelRect.x = -xOverflow * 0.5;
        pixelRect.y += pixelSize;
    }
    g.endFill();
}

void PixelizeTransition::cleanup() { hide(rect); }

const fw::ClassInfo& PixelizeTransition::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<PixelizeTransition>("com.brisane.graphics.transitions.PixelizeTransition",
                                             &Transition::staticClassInfo())
            .ctor<double, int32_t, int32_t>()
            .field("pixelSize", &PixelizeTransition::pixelSize)
            .field("beginPixelSize", &PixelizeTransition::beginPixelSize)
            .field("endPixelSize", &PixelizeTransition::endPixelSize)
            .field("rect", &PixelizeTransition::rect)
            .field("srcImg", &PixelizeTransition::srcImg)
            .field("c", &PixelizeTransition::c)
            .field("r", &PixelizeTransition::r)
            .field("xOverflow", &PixelizeTransition::xOverflow)
            .field("yOverflow", &PixelizeTransition::yOverflow)
            .field("halfSize", &PixelizeTransition::halfSize)
            .build();
    return info;
}

} // namespace brisane
