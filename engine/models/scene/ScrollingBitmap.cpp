/*
 * Places a background picture, alone or as a block of nine copies, and moves it with the camera,
 * by its own speed, or both. The constructor builds the copies and derives the parallax and
 * scrolling flags; after that, update works out xPos and yPos afresh on each call and
 * resetPositions writes them into the bitmaps. The self-scroll offset xP and yP is the part that
 * builds up between calls.
 */
#include "engine/models/scene/ScrollingBitmap.h"

#include <cmath>

#include "engine/Engine.h"
#include "framework/rt/Reflect.h"

namespace brisane {

namespace {
// Offsets of image1 to image9 in picture sizes.
constexpr int kPlace[9][2] = {{0, 0}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}, {-1, 1}, {0, 1}, {1, 1}};

// Rounds toward zero, so -2.7 gives -2; NaN and infinity become 0 to keep them out of the bitmap
// positions.
double truncated(double v) { return std::isfinite(v) ? std::trunc(v) : 0; }
} // namespace

ScrollingBitmap::ScrollingBitmap(std::shared_ptr<fw::BitmapData> img, double dx, double dy, double parallaxX_,
                                 double parallaxY_, int32_t backgroundID_, bool repeats_)
    : repeats(repeats_)
{
    // The copies get the same BitmapData pointer, so repeating adds display objects, not pixels.
    image1 = std::make_shared<fw::Bitmap>(img);
    addChild(image1);
    cacheWidth = img ? img->width() : 0;
    cacheHeight = img ? img->height() : 0;
    if (repeats) {
        for (auto* slot : {&image2, &image3, &image4, &image5, &image6, &image7, &image8, &image9})
            *slot = std::make_shared<fw::Bitmap>(img);
        // Places the copies before they are added as children; cacheWidth and cacheHeight must be
        // set by now, since the offsets are multiples of them.
        resetPositions();
        for (auto* slot : {&image2, &image3, &image4, &image5, &image6, &image7, &image8, &image9}) addChild(*slot);
    }
    xVelocity = dx;
    yVelocity = dy;
    parallaxX = parallaxX_;
    parallaxY = parallaxY_;
    scrolling = dx != 0 || dy != 0;
    parallax = parallaxX != 0 || parallaxY != 0;
    backgroundID = backgroundID_;
}

// The order must match kPlace, because resetPositions pairs the two by index.
std::array<fw::Bitmap*, 9> ScrollingBitmap::images() const
{
    return {image1.get(), image2.get(), image3.get(), image4.get(), image5.get(),
            image6.get(), image7.get(), image8.get(), image9.get()};
}

// With parallax the base follows the camera; otherwise a running background starts from 0 and gets
// its scroll offset added below. When stopped without parallax, the bitmaps are not touched and
// stay where they were last placed.
void ScrollingBitmap::update(double x, double y, double /*elapsed*/)
{
    bool reposition = false;
    if (parallax) {
        xPos = truncated(parallaxX * x);
        yPos = truncated(parallaxY * y);
        reposition = true;
    } else if (running) {
        xPos = yPos = 0;
    } else {
        xPos = xP;
        yPos = yP;
    }
    if (scrolling && running) {
        // At speed 5 and scale 2 this adds 5 / 10 * 2 = 1 screen pixel per call; elapsed plays no
        // part.
        xP += xVelocity / 10 * Engine::SCALE;
        yP += yVelocity / 10 * Engine::SCALE;
        if (repeats) {
            // One picture size further on the block looks the same, so the offset can start again
            // at 0. With a width of 100, an offset of 100 is kept and 101 becomes 0.
            if (xP < -cacheWidth || xP > cacheWidth) xP = 0;
            if (yP < -cacheHeight || yP > cacheHeight) yP = 0;
        }
        // xP keeps its fraction so that slow speeds add up, while the position gets whole pixels:
        // 0.5 gives 0 and -0.5 gives -1.
        xPos += std::floor(xP);
        yPos += std::floor(yP);
        curStep += 1;
        // Counting from 0, curStep reaches 1 and falls back to 0 within the call, so the copies
        // are placed on each scrolling step.
        if (curStep >= 1) {
            curStep -= std::floor(curStep);
            resetPositions();
        }
    } else if (reposition) {
        resetPositions();
    }
}

void ScrollingBitmap::resetPositions()
{
    // The size is read again here, so a picture swapped on image1 sets the new spacing at the next
    // placement.
    if (image1 && image1->bitmapData) {
        cacheWidth = image1->bitmapData->width();
        cacheHeight = image1->bitmapData->height();
    }
    if (repeats) {
        // Wrapped toward the block's left and top copies; an empty picture
        // has nothing to wrap by.
        if (cacheWidth > 0 && xPos < -cacheWidth) xPos = std::fmod(xPos, cacheWidth);
        // fmod keeps the sign: with a height of 100, -250 becomes -50, while -100 itself is left
        // alone.
        if (cacheHeight > 0 && yPos < -cacheHeight) yPos = std::fmod(yPos, cacheHeight);
    }
    const auto all = images();
    for (size_t i = 0; i < all.size(); ++i) {
        // Without repeating, image2 to image9 are null and only image1 is placed.
        if (!all[i]) continue;
        all[i]->x = xPos + kPlace[i][0] * cacheWidth;
        all[i]->y = yPos + kPlace[i][1] * cacheHeight;
    }
}

const fw::ClassInfo& ScrollingBitmap::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<ScrollingBitmap>("com.brisane.models.scene.ScrollingBitmap", &fw::Sprite::staticClassInfo())
            .factory([](std::span<const fw::Dynamic> a) -> std::shared_ptr<fw::Object> {
                // Missing arguments read as an empty Dynamic; repeats alone is tested by count, so
                // that leaving it out means true.
                auto arg = [&](size_t i) { return i < a.size() ? a[i] : fw::Dynamic(); };
                return std::make_shared<ScrollingBitmap>(arg(0).tryAs<fw::BitmapData>(), arg(1).toFloat(),
                                                         arg(2).toFloat(), arg(3).toFloat(), arg(4).toFloat(),
                                                         arg(5).toInt(), a.size() > 6 ? arg(6).toBool() : true);
            })
            .field("image1", &ScrollingBitmap::image1)
            .field("image2", &ScrollingBitmap::image2)
            .field("image3", &ScrollingBitmap::image3)
            .field("image4", &ScrollingBitmap::image4)
            .field("image5", &ScrollingBitmap::image5)
            .field("image6", &ScrollingBitmap::image6)
            .field("image7", &ScrollingBitmap::image7)
            .field("image8", &ScrollingBitmap::image8)
            .field("image9", &ScrollingBitmap::image9)
            .field("speed", &ScrollingBitmap::speed)
            .field("curStep", &ScrollingBitmap::curStep)
            .field("running", &ScrollingBitmap::running)
            .field("parallax", &ScrollingBitmap::parallax)
            .field("scrolling", &ScrollingBitmap::scrolling)
            .field("cacheWidth", &ScrollingBitmap::cacheWidth)
            .field("cacheHeight", &ScrollingBitmap::cacheHeight)
            .field("xP", &ScrollingBitmap::xP)
            .field("yP", &ScrollingBitmap::yP)
            .field("xPos", &ScrollingBitmap::xPos)
            .field("yPos", &ScrollingBitmap::yPos)
            .field("xVelocity", &ScrollingBitmap::xVelocity)
            .field("yVelocity", &ScrollingBitmap::yVelocity)
            .field("parallaxX", &ScrollingBitmap::parallaxX)
            .field("parallaxY", &ScrollingBitmap::parallaxY)
            .field("backgroundID", &ScrollingBitmap::backgroundID)
            .field("repeats", &ScrollingBitmap::repeats)
            .method("update", &ScrollingBitmap::update)
            .method("resetPositions", &ScrollingBitmap::resetPositions)
            .method("start", &ScrollingBitmap::start)
            .method("stop", &ScrollingBitmap::stop)
            .build();
    return info;
}

} // namespace brisane
