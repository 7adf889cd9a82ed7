/*
 * Covers the screen with growing circles of a colour, or reveals the scene through them, depending
 * on the direction. start lays out one random centre per grid cell and tweens the shared radius up
 * from 0; draw rebuilds the whole shape from those centres and the current radius; cleanup hides
 * it. start must come first, as it makes the shape, bitmap and centres that draw reads.
 */
#include "engine/graphics/transitions/BubblesTransition.h"

#include <cmath>
#include <random>

#include "framework/display/BitmapData.h"
#include "framework/display/Shape.h"
#include "framework/rt/Reflect.h"

namespace brisane {

namespace {
double defaultRandom()
{
    static std::mt19937_64 gen{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(gen);
}
} // namespace

// A replacement has to return values from 0 up to but not including 1, or centres can land beyond
// their cells.
std::function<double()> BubblesTransition::random = defaultRandom;

BubblesTransition::BubblesTransition(const std::string& direction, double duration, int32_t numBubbles,
                                     uint32_t color)
    : Transition(duration), color(color), numBubbles(numBubbles)
{
    this->direction = direction;
}

void BubblesTransition::start()
{
    beginRun();
    rect = std::make_shared<fw::Shape>();
    screenWidth = int32_t(screenW());
    screenHeight = int32_t(screenH());
    if (direction.sameAs(IN)) {
        rect->graphics.beginFill(color & 0xFFFFFF, 1);
        rect->graphics.drawRect(0, 0, screenWidth, screenHeight);
    }
    drawBitmap = newScreenBitmap();

    // A grid of cells as square as the screen allows, centred on it. Too few
    // bubbles for one row (or no screen) give no grid at all.
    const double ratio = screenHeight > 0 ? double(screenWidth) / screenHeight : 0;
    // As columns are rows times ratio, this quotient is the square of the row count. On 1100 by
    // 500 with 50 bubbles it is 22.7, giving 4 rows, 8 columns and a spacing of 125: 32 bubbles,
    // since both counts round down.
    const double perRow = ratio > 0 && numBubbles > 0 ? numBubbles / ratio : 0;
    const int rows = int(std::sqrt(perRow));
    const int columns = int(rows * ratio);
    const double spacing = rows > 0 ? double(screenHeight) / rows : 0;
    // Negative when the grid is narrower than the screen: 8 * 125 - 1100 = -100, so the first cell
    // starts at x = 50.
    const int xo = int(columns * spacing - screenWidth);
    const int yo = int(rows * spacing - screenHeight);

    bubblePositions.clear();
    bubbleRect = fw::Rect{-xo * 0.5, -yo * 0.5, spacing, spacing};
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            // Two numbers are taken per cell, x first, row by row. The + 1 below lets a centre
            // reach the far edge: at spacing 125 the offsets are 0 to 125.
            const double u = random(), v = random();
            bubblePositions.push_back({bubbleRect.x + std::floor(u * (spacing + 1)),
                                       bubbleRect.y + std::floor(v * (spacing + 1))});
            bubbleRect.x += spacing;
        }
        bubbleRect.x = -xo * 0.5;
        bubbleRect.y += spacing;
    }

    // Grown to this, a bubble covers its whole cell wherever it lies in it.
    beginRadius = 0;
    // No point of a cell is farther from its centre point than the diagonal: at spacing 125 that
    // is 176.8, rounded up to 177. Without a grid it is 0.
    endRadius = std::ceil(std::hypot(spacing, spacing));
    radius = 0;
    show(rect);
    tweenToEnd(shared_from_this(), {{"radius", endRadius}});
}

void BubblesTransition::draw(G*)
{
    if (!rect) return;
    fw::Graphics& g = rect->graphics;
    g.clear();
    if (direction.sameAs(IN)) {
        // The scene is drawn anew each frame, so the bubbles follow its changes. The colour goes
        // down before the bubbles, or it would hide them.
        drawScene(*drawBitmap);
        g.beginFill(color & 0xFFFFFF, 1);
        g.drawRect(0, 0, screenWidth, screenHeight);
        for (const fw::Point& p : bubblePositions) {
            g.beginBitmapFill(drawBitmap);
            g.drawCircle(p.x, p.y, radius);
        }
        g.endFill();
    } else if (direction.sameAs(OUT)) {
        for (const fw::Point& p : bubblePositions) {
            g.beginFill(color & 0xFFFFFF, 1);
            g.drawCircle(p.x, p.y, radius);
        }
        g.endFill();
    }
}

void BubblesTransition::cleanup() { hide(rect); }

const fw::ClassInfo& BubblesTransition::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<BubblesTransition>("com.brisane.graphics.transitions.BubblesTransition",
                                            &Transition::staticClassInfo())
            .factory([](std::span<const fw::Dynamic> a) -> std::shared_ptr<fw::Object> {
                // A null count gives 50, while 0 is passed on and yields no bubbles.
                const fw::Dynamic& n = fw::detail::argAt(a, 2);
                return std::make_shared<BubblesTransition>(fw::Conv<std::string>::from(fw::detail::argAt(a, 0)),
                                                           fw::detail::argAt(a, 1).toFloat(),
                                                           n.isNull() ? 50 : n.toInt(),
                                                           colorOr(fw::detail::argAt(a, 3)));
            })
            .field("color", &BubblesTransition::color)
            .field("numBubbles", &BubblesTransition::numBubbles)
            .field("radius", &BubblesTransition::radius)
            .field("beginRadius", &BubblesTransition::beginRadius)
            .field("endRadius", &BubblesTransition::endRadius)
            .field("rect", &BubblesTransition::rect)
            .field("drawBitmap", &BubblesTransition::drawBitmap)
            .field("screenWidth", &BubblesTransition::screenWidth)
            .field("screenHeight", &BubblesTransition::screenHeight)
            .build();
    return info;
}

} // namespace brisane
