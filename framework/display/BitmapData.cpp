/*
 * Loads, edits and saves ARGB pictures whose pixels may be absent: released_ means they must come
 * from the file in source_, and unread_ adds that they never were in memory. Loading runs through
 * decode() and fromSurface(), which leave the reason for a failure in tLastError. Readers use
 * pixels(), which reloads on demand. The methods that edit on the CPU call changing() first, which
 * reloads and then cuts the link to the file, and touch() to move the version. draw() goes through
 * a draw list and the GL renderer instead.
 */
#include "framework/display/BitmapData.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>

#include "framework/display/Bitmap.h"
#include "framework/render/DrawList.h"
#include "framework/render/DrawListBuilder.h"
#include "framework/render/GLRenderer.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/Trace.h"

namespace fw {

namespace {
// One per thread, so a failure on one thread does not replace the reason another is about to read.
// A success does not clear it.
thread_local std::string tLastError;

constexpr int kMaxSide = BitmapData::MAX_SIDE; // the largest texture side the renderer relies on

// The sides are tested first, so the product is only formed from small numbers and cannot
// overflow. 8192 x 8192 is exactly the limit and passes; 16384 x 16384 passes the side test but
// has too many pixels.
bool tooLarge(int64_t w, int64_t h) { return w > kMaxSide || h > kMaxSide || w * h > BitmapData::MAX_DECODED_PIXELS; }

// The size a PNG declares in its first chunk; nothing for another format.
// Reads the first 24 bytes of `rw` and puts it back at its start.
std::optional<std::pair<int64_t, int64_t>> declaredSize(SDL_RWops* rw)
{
    uint8_t head[24];
    const size_t got = SDL_RWread(rw, head, 1, sizeof head);
    // The decoder reads from the same handle next and needs to find the signature again.
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    static const uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (got < sizeof head || std::memcmp(head, png, sizeof png) != 0) return std::nullopt;
    // Big-endian: the bytes 0, 0, 4, 0 give 1024. Widening to 64 bits keeps a declared side of
    // 2^31 or more positive, so it is refused as too large and not taken for a negative size.
    auto u32 = [](const uint8_t* p) { return int64_t(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]); };
    return std::pair{u32(head + 16), u32(head + 20)};
}

// Security check before decoding: a few bytes may declare a picture of
// gigabytes. False (with the reason kept) for a picture too large; other
// formats than PNG pass unchecked here.
bool declaredSizeFits(const std::optional<std::pair<int64_t, int64_t>>& size, const std::string& what)
{
    if (!size) return true;
    const auto [w, h] = *size;
    if (!tooLarge(w, h)) return true;
    tLastError = "The picture " + what + " is too large: it declares " + std::to_string(w) + " x " + std::to_string(h) +
                 " pixels";
    return false;
}

// The picture `rw` holds (closed here), once its declared size fits; null
// with the reason kept otherwise.
SDL_Surface* decode(SDL_RWops* rw, const std::string& what)
{
    // Callers pass the result of opening straight in, so a failed open is reported here.
    if (!rw) {
        tLastError = "Could not read the picture " + what + ": " + SDL_GetError();
        return nullptr;
    }
    if (!declaredSizeFits(declaredSize(rw), what)) {
        SDL_RWclose(rw);
        return nullptr;
    }
    // The 1 makes SDL_image close `rw`, also when loading fails.
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) tLastError = "Could not read the picture " + what + ": " + IMG_GetError();
    return loaded;
}

// Takes over `loaded` and frees it on every path. Accepts null, so it can be chained directly onto
// decode().
std::shared_ptr<BitmapData> fromSurface(SDL_Surface* loaded, const std::string& what)
{
    if (!loaded) return nullptr; // the reason is kept
    // In this format each pixel is one 32-bit value with alpha in the top byte, the layout of
    // pixels_, so whole rows can be copied.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) {
        tLastError = "Could not convert the picture " + what + ": " + SDL_GetError();
        return nullptr;
    }
    // Formats other than PNG had no size check before decoding, so the real size is tested here.
    if (tooLarge(s->w, s->h)) {
        tLastError = "The picture " + what + " is too large: " + std::to_string(s->w) + " x " + std::to_string(s->h);
        SDL_FreeSurface(s);
        return nullptr;
    }
    auto bmp = std::make_shared<BitmapData>(s->w, s->h, true, 0);
    std::vector<uint32_t>& px = bmp->mutablePixels();
    SDL_LockSurface(s);
    // Row by row, because the surface's pitch may be larger than the width times 4.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(px.data() + size_t(y) * size_t(s->w), static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch),
                    size_t(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return bmp;
}

// A coordinate from a double, rounded and kept in a safe range.
int toPixel(double v)
{
    // The negated test also catches NaN, which becomes 0. With the limits at a billion either way,
    // the difference of two results still fits an int. Halves round away from zero: 2.5 gives 3
    // and -2.5 gives -3.
    if (!(v > -1e9)) return v != v ? 0 : -1000000000;
    if (v > 1e9) return 1000000000;
    return int(std::lround(v));
}

// Straight-alpha "over": src drawn on dst.
uint32_t blendOver(uint32_t src, uint32_t dst)
{
    const uint32_t sa = src >> 24;
    if (sa == 255) return src;
    if (sa == 0) return dst;
    const uint32_t da = dst >> 24;
    const uint32_t inv = 255 - sa;
    const uint32_t oa255 = sa * 255 + da * inv; // output alpha times 255
    if (oa255 == 0) return 0;
    auto channel = [&](int shift) {
        uint32_t sc = (src >> shift) & 0xFF, dc = (dst >> shift) & 0xFF;
        return (sc * sa * 255 + dc * da * inv + oa255 / 2) / oa255;
    };
    const uint32_t oa = (oa255 + 127) / 255;
    return (oa << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}
} // namespace

const ClassInfo& BitmapData::staticClassInfo()
{
    static const ClassInfo info = [] {
        ClassInfo i = ClassBuilder<BitmapData>("openfl.display.BitmapData", &Object::staticClassInfo())
                          .property("width", &BitmapData::width)
                          .property("height", &BitmapData::height)
                          .property("transparent", &BitmapData::transparent)
                          .method("getPixel32", &BitmapData::getPixel32)
                          .method("setPixel32", &BitmapData::setPixel32)
                          .method("clone", &BitmapData::clone)
                          .build();
        // Replaces the factory after build(), since the last two arguments may be left out: the
        // picture is then transparent and filled with opaque white. The fill arrives as a signed
        // int, and the cast keeps its bits.
        i.setFactory([](std::span<const Dynamic> a) -> std::shared_ptr<Object> {
            bool transparent = a.size() > 2 ? a[2].toBool() : true;
            uint32_t fill = a.size() > 3 ? uint32_t(a[3].toInt()) : 0xFFFFFFFFu;
            return std::make_shared<BitmapData>(detail::argAt(a, 0).toInt(), detail::argAt(a, 1).toInt(), transparent, fill);
        });
        return i;
    }();
    return info;
}

// Negative sides count as 0 and give an empty picture.
BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), transparent_(transparent)
{
    // Security check: a size from data must not exhaust memory.
    if (width_ > kMaxSide || height_ > kMaxSide)
        throw ScriptError("Invalid BitmapData size: " + std::to_string(width) + " x " + std::to_string(height));
    if (!transparent_) fill |= 0xFF000000u;
    pixels_.assign(size_t(width_) * size_t(height_), fill);
}

std::shared_ptr<BitmapData> BitmapData::fromFile(const std::string& path)
{
    const std::string what = "\"" + path + "\"";
    auto picture = fromSurface(decode(SDL_RWFromFile(path.c_str(), "rb"), what), what);
    // Set last, because mutablePixels() in fromSurface() clears source_. From here on
    // releasePixels() may drop the pixels.
    if (picture) picture->source_ = path;
    return picture;
}

std::shared_ptr<BitmapData> BitmapData::fromFileWhenDrawn(const std::string& path)
{
    const std::string what = "\"" + path + "\"";
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    const auto size = rw ? declaredSize(rw) : std::nullopt;
    if (rw) SDL_RWclose(rw);
    // Not a PNG, or not readable: read now, or refused with the reason, as fromFile does.
    if (!size) return fromFile(path);
    if (!declaredSizeFits(size, what)) return nullptr;
    if (size->first <= 0 || size->second <= 0) {
        tLastError = "The picture " + what + " is empty: it declares " + std::to_string(size->first) + " x " +
                     std::to_string(size->second) + " pixels";
        return nullptr;
    }
    // Built as 0 x 0 and sized afterwards, so no pixels are allocated. With both flags set, the
    // first call of pixels() or readIfUnread() loads them.
    auto picture = std::make_shared<BitmapData>(0, 0);
    picture->width_ = int(size->first);
    picture->height_ = int(size->second);
    picture->source_ = path;
    picture->released_ = picture->unread_ = true;
    return picture;
}

void BitmapData::releasePixels()
{
    if (released_ || source_.empty() || pixels_.empty()) return;
    // Swapping with a temporary gives the memory back; clear() would keep the capacity.
    std::vector<uint32_t>().swap(pixels_);
    released_ = true;
}

// Const because readers trigger it; the members it changes are mutable. The version stays as it
// is, since a reload is meant to bring back the same picture.
void BitmapData::readAgain() const
{
    const bool first = unread_;
    released_ = unread_ = false;
    // Copied first, as source_ may be cleared before the path is used.
    const std::string path = source_;
    // Read for the first time, the pixels may still be freed once a texture
    // holds them; asked for again after that, they are kept from now on.
    if (!first) source_.clear();
    auto again = fromFile(path);
    // The size was already given out through width() and height(), so a file with another size is
    // not accepted.
    if (again && again->width_ == width_ && again->height_ == height_) {
        pixels_ = std::move(again->pixels_);
        return;
    }
    // The file is broken past its header, or went away or changed under the
    // running program.
    source_.clear();
    trace(Pos{"BitmapData", __LINE__}, "[Assets] Could not read \"" + path + (first ? "\": " : "\" again: ") +
                                           (again ? std::string("its size changed") : lastError()));
    // Even after a failure there are width times height pixels, so the index sums elsewhere stay
    // in range.
    pixels_.assign(size_t(width_) * size_t(height_), 0);
}

std::shared_ptr<BitmapData> BitmapData::fromBytes(const std::vector<uint8_t>& bytes)
{
    if (bytes.empty()) {
        tLastError = "Could not read the picture: no data";
        return nullptr;
    }
    // SDL takes the length as an int, so a larger buffer cannot be passed on.
    if (bytes.size() > size_t(INT32_MAX)) {
        tLastError = "Could not read the picture: too much data";
        return nullptr;
    }
    return fromSurface(decode(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), "in memory"), "in memory");
}

const std::string& BitmapData::lastError() { return tLastError; }

// The copy has no source_, so its pixels are never released. Starting at 0 x 0 avoids filling
// pixels that are overwritten at once; pixels() loads this picture first if needed.
std::shared_ptr<BitmapData> BitmapData::clone() const
{
    auto copy = std::make_shared<BitmapData>(0, 0, transparent_);
    copy->width_ = width_;
    copy->height_ = height_;
    copy->pixels_ = pixels();
    return copy;
}

uint32_t BitmapData::getPixel32(int x, int y) const
{
    // Tested before pixels(), so a miss does not cause a file read.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels()[size_t(y) * size_t(width_) + size_t(x)];
}

void BitmapData::setPixel32(int x, int y, uint32_t argb)
{
    // A miss returns before changing(), leaving the version and the link to the file as they were.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    changing();
    pixels_[size_t(y) * size_t(width_) + size_t(x)] = transparent_ ? argb : (argb | 0xFF000000u);
    touch();
}

// The version moves at the call, before the caller writes. A caller that keeps the reference and
// writes again later has to call touch() itself.
std::vector<uint32_t>& BitmapData::mutablePixels()
{
    changing();
    touch();
    return pixels_;
}

void BitmapData::fillRect(const Rect& rect, uint32_t argb)
{
    if (!transparent_) argb |= 0xFF000000u;
    // The edges are rounded, not the width, so rectangles that share an edge meet without a gap.
    // Edges at 0.4 and 2.6 become 0 and 3 and fill columns 0 to 2.
    const int x0 = std::max(0, toPixel(rect.x)), y0 = std::max(0, toPixel(rect.y));
    const int x1 = std::min(width_, toPixel(rect.right())), y1 = std::min(height_, toPixel(rect.bottom()));
    if (x1 <= x0 || y1 <= y0) return;
    changing();
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = pixels_.data() + size_t(y) * size_t(width_);
        std::fill(row + x0, row + x1, argb);
    }
    touch();
}

void BitmapData::copyPixels(const BitmapData& source, const Rect& sourceRect, Point destPoint,
                            const BitmapData* alphaBitmapData, Point alphaPoint, bool mergeAlpha)
{
    int sx = toPixel(sourceRect.x), sy = toPixel(sourceRect.y);
    // The corner before clipping, needed below to line up the alpha picture: clipping moves sx and
    // sy but must not shift the mask.
    const int sx0 = sx, sy0 = sy;
    int w = toPixel(sourceRect.width), h = toPixel(sourceRect.height);
    int dx = toPixel(destPoint.x), dy = toPixel(destPoint.y);
    // Clip to the source, then to this picture, moving both corners together.
    auto clip = [&](int& s, int& d, int& len, int sLimit, int dLimit) {
        // With s = -3, d = 5 and len = 10, three pixels are cut off: s = 0, d = 8, len = 7. The
        // second step does the same for a negative destination, and the last trims the far ends.
        if (s < 0) { d -= s; len += s; s = 0; }
        if (d < 0) { s -= d; len += d; d = 0; }
        len = std::min({len, sLimit - s, dLimit - d});
    };
    clip(sx, dx, w, source.width_, width_);
    clip(sy, dy, h, source.height_, height_);
    if (w <= 0 || h <= 0) return;

    // Has to come before the source is read: when a picture is copied onto itself, this loads the
    // pixels that are copied next.
    changing();
    std::vector<uint32_t> copy;
    const std::vector<uint32_t>* from = &source.pixels();
    if (&source == this) { // overlapping areas: read from a copy
        copy = pixels_;
        from = &copy;
    }
    // The alpha picture's pixel for source pixel (x, y); 0 outside it.
    const int ax = toPixel(alphaPoint.x) - sx0, ay = toPixel(alphaPoint.y) - sy0;
    // With a source corner of 10 and an alpha point of 2, ax is -8, so source column 10 reads mask
    // column 2. The alphas multiply with rounding: 200 and 128 give 100. The colour stays
    // unchanged because it is not premultiplied.
    auto masked = [&](uint32_t px, int x, int y) {
        if (!alphaBitmapData) return px;
        const uint32_t a = alphaBitmapData->getPixel32(ax + x, ay + y) >> 24;
        return ((((px >> 24) * a + 127) / 255) << 24) | (px & 0xFFFFFFu);
    };
    // Or-ed into each result: zero changes nothing, while an opaque picture keeps alpha 0xFF
    // whatever the source holds.
    const uint32_t forceAlpha = transparent_ ? 0 : 0xFF000000u;
    for (int row = 0; row < h; ++row) {
        const uint32_t* s = from->data() + size_t(sy + row) * size_t(source.width_) + size_t(sx);
        uint32_t* d = pixels_.data() + size_t(dy + row) * size_t(width_) + size_t(dx);
        for (int i = 0; i < w; ++i) {
            const uint32_t px = masked(s[i], sx + i, sy + row);
            d[i] = (mergeAlpha ? blendOver(px, d[i]) : px) | forceAlpha;
        }
    }
    touch();
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, BlendMode blend, const std::optional<Rect>& clipRect)
{
    // Checked before the list is built, so without a renderer even an empty source throws.
    GLRenderer* renderer = GLRenderer::current();
    if (!renderer) throw ScriptError("BitmapData.draw needs a graphics context: running without a window");
    std::optional<ClipRect> clip;
    if (clipRect) {
        const int x0 = toPixel(clipRect->x), y0 = toPixel(clipRect->y);
        const int x1 = toPixel(clipRect->right()), y1 = toPixel(clipRect->bottom());
        // A reversed rectangle becomes one of zero size, not a negative one.
        clip = ClipRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    DrawList list;
    DrawListBuilder::buildContent(source, list, matrix, blend, clip);
    // Nothing to draw, so the renderer is not called and this picture stays as it is.
    if (list.drawCallCount() == 0) return;
    std::string error;
    if (!renderer->renderInto(list, *this, error)) throw ScriptError("BitmapData.draw failed: " + error);
}

void BitmapData::draw(const std::shared_ptr<BitmapData>& source, const Matrix& matrix, BlendMode blend,
                      const std::optional<Rect>& clipRect, bool smoothing)
{
    if (!source) throw ScriptError("BitmapData.draw: no picture to draw");
    // A temporary Bitmap lets the picture take the same path as a display object. It lives until
    // the drawing call returns.
    const auto shown = std::make_shared<Bitmap>(source, smoothing);
    draw(*shown, matrix, blend, clipRect);
}

bool BitmapData::savePNG(const std::string& path) const
{
    if (width_ == 0 || height_ == 0) {
        tLastError = "Could not write \"" + path + "\": the picture is empty";
        return false;
    }
    // The surface borrows the pixels without copying them, so they must stay in place until it is
    // freed. The const_cast only satisfies SDL's signature, as saving just reads them. Released
    // pixels are loaded first by pixels().
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels().data()), width_, height_, 32,
                                                        width_ * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        tLastError = "Could not write \"" + path + "\": " + SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) tLastError = "Could not write \"" + path + "\": " + IMG_GetError();
    SDL_FreeSurface(s);
    return ok;
}

} // namespace fw
