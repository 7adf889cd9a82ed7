/*
 * Cuts a picture into tiles and turns a flat run of numbers into textured quads. Tiles are added
 * first, and the index each one gets is what the entries given to drawTiles refer to. drawTiles
 * steps through the entries, computes four corners and a packed colour for each one it accepts,
 * and passes the vertices to Graphics in one call.
 */
#include "framework/display/Tilesheet.h"

#include <algorithm>
#include <cmath>

#include "framework/display/BitmapData.h"
#include "framework/display/Graphics.h"
#include "framework/rt/Reflect.h"

namespace fw {

namespace {
uint8_t channel(double f)
{
    // Written as a negated test so that NaN gives 0 too. Between the limits the value is rounded
    // to nearest: 0.5 gives 127.5, stored as 128.
    if (!(f > 0)) return 0;
    if (f >= 1) return 255;
    return uint8_t(std::lround(f * 255));
}
} // namespace

Tilesheet::Tilesheet(std::shared_ptr<BitmapData> image) : image_(std::move(image)) {}

int Tilesheet::addTileRect(const Rect& rect, const Point& centerPoint)
{
    tiles_.push_back({rect, centerPoint});
    return int(tiles_.size()) - 1;
}

Rect Tilesheet::getTileRect(int index) const
{
    return index >= 0 && size_t(index) < tiles_.size() ? tiles_[size_t(index)].rect : Rect{};
}

Point Tilesheet::getTileCenter(int index) const
{
    return index >= 0 && size_t(index) < tiles_.size() ? tiles_[size_t(index)].center : Point{};
}

int Tilesheet::entrySize(int flags)
{
    // With TILE_SCALE and TILE_RGB an entry has 3 + 1 + 3 = 7 numbers. The reads in drawTiles must
    // use the same count, or an entry would run into the next.
    return 3 + ((flags & TILE_SCALE) ? 1 : 0) + ((flags & TILE_ROTATION) ? 1 : 0) + ((flags & TILE_RGB) ? 3 : 0) +
           ((flags & TILE_ALPHA) ? 1 : 0);
}

void Tilesheet::drawTiles(Graphics& graphics, std::span<const double> data, bool smooth, int flags) const
{
    if (!image_ || image_->width() <= 0 || image_->height() <= 0 || tiles_.empty()) return;
    const size_t stride = size_t(entrySize(flags));
    const double iw = 1.0 / image_->width(), ih = 1.0 / image_->height();
    BlendMode blend = BlendMode::NORMAL;
    // With several blend bits set, ADD wins over MULTIPLY, and MULTIPLY over SCREEN.
    if (flags & TILE_BLEND_ADD) blend = BlendMode::ADD;
    else if (flags & TILE_BLEND_MULTIPLY) blend = BlendMode::MULTIPLY;
    else if (flags & TILE_BLEND_SCREEN) blend = BlendMode::SCREEN;

    std::vector<Vertex> quads;
    quads.reserve(data.size() / stride * 4);
    for (size_t at = 0; at + stride <= data.size(); at += stride) {
        const double index = data[at + 2];
        // NaN fails this test as well, which keeps the cast to size_t below defined. A fraction is
        // cut off, so 2.7 picks tile 2.
        if (!(index >= 0 && index < double(tiles_.size()))) continue;
        const double px = data[at], py = data[at + 1];
        if (!std::isfinite(px) || !std::isfinite(py)) continue;
        const Tile& t = tiles_[size_t(index)];
        // k walks through the optional numbers, so the reads below have to stay in the entry's
        // order.
        size_t k = at + 3;
        const double scale = (flags & TILE_SCALE) ? data[k++] : 1.0;
        const double angle = (flags & TILE_ROTATION) ? data[k++] : 0.0;
        uint32_t color = 0xFFFFFFu;
        if (flags & TILE_RGB) {
            color = uint32_t(channel(data[k]) << 16 | channel(data[k + 1]) << 8 | channel(data[k + 2]));
            k += 3;
        }
        const uint32_t a = (flags & TILE_ALPHA) ? channel(data[k]) : 255u;
        color |= a << 24;

        // Corners relative to the centre point, scaled, turned, then placed.
        const double l = -t.center.x * scale, r = (t.rect.width - t.center.x) * scale;
        // A 32 by 32 tile centred on (16, 16) at scale 2 runs from -32 to 32 on both axes.
        const double top = -t.center.y * scale, bottom = (t.rect.height - t.center.y) * scale;
        const double c = angle != 0 ? std::cos(angle) : 1.0, s = angle != 0 ? std::sin(angle) : 0.0;
        // Turns a corner by the angle, moves it to (px, py) and scales picture pixels to texture
        // coordinates: pixel 64 of a picture 256 wide becomes 0.25.
        auto corner = [&](double x, double y, double u, double v) {
            quads.push_back({float(px + c * x - s * y), float(py + s * x + c * y), float(u * iw), float(v * ih), color});
        };
        const double u0 = t.rect.x, v0 = t.rect.y, u1 = t.rect.right(), v1 = t.rect.bottom();
        // The corner order is the same as in DrawList::mappedQuad.
        corner(l, top, u0, v0);
        corner(r, top, u1, v0);
        corner(r, bottom, u1, v1);
        corner(l, bottom, u0, v1);
    }
    graphics.drawQuads(image_, smooth, blend, std::move(quads));
}

const ClassInfo& Tilesheet::staticClassInfo()
{
    static const ClassInfo info = ClassBuilder<Tilesheet>("openfl.display.Tilesheet", &Object::staticClassInfo())
                                      .ctor<std::shared_ptr<BitmapData>>()
                                      .method("tileCount", &Tilesheet::tileCount)
                                      .staticConst("TILE_SCALE", TILE_SCALE)
                                      .staticConst("TILE_ROTATION", TILE_ROTATION)
                                      .staticConst("TILE_RGB", TILE_RGB)
                                      .staticConst("TILE_ALPHA", TILE_ALPHA)
                                      .staticConst("TILE_BLEND_NORMAL", TILE_BLEND_NORMAL)
                                      .staticConst("TILE_BLEND_ADD", TILE_BLEND_ADD)
                                      .staticConst("TILE_BLEND_MULTIPLY", TILE_BLEND_MULTIPLY)
                                      .staticConst("TILE_BLEND_SCREEN", TILE_BLEND_SCREEN)
                                      .build();
    return info;
}

} // namespace fw
