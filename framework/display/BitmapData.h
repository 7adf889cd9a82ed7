#pragma once
// A picture in memory: straight-alpha ARGB pixels on the CPU, uploaded to a
// texture lazily by the renderer when it is drawn.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/display/BlendMode.h"
#include "framework/display/Matrix.h"
#include "framework/display/Point.h"
#include "framework/display/Rect.h"
#include "framework/rt/Object.h"

namespace fw {

class DisplayObject;

class BitmapData : public Object {
    FW_CLASS_INFO
public:
    // width x height pixels filled with `fill` (ARGB); `transparent` false forces alpha 0xFF.
    BitmapData(int width, int height, bool transparent = true, uint32_t fill = 0xFFFFFFFF);

    // The largest side of a picture, and the most pixels a decoded picture
    // may have (256 MB of pixels).
    static constexpr int MAX_SIDE = 16384;
    static constexpr int64_t MAX_DECODED_PIXELS = int64_t(1) << 26;

    // Decodes a PNG (or any format SDL_image reads). Null when the file is
    // missing, not a picture or too large; the reason, naming the file, is
    // kept in lastError(). A PNG's declared size is checked before anything
    // is decoded.
    static std::shared_ptr<BitmapData> fromFile(const std::string& path);
    // The same for a PNG whose pixels are read only when first asked for or
    // drawn: its size comes from the file's header, so a picture that is
    // never shown (most frames of most sprites in a scene) costs no memory.
    // A file that is not a PNG is read at once, as fromFile reads it. Pixels
    // that cannot be read when asked for leave a transparent picture and a
    // trace naming the file.
    static std::shared_ptr<BitmapData> fromFileWhenDrawn(const std::string& path);
    static std::shared_ptr<BitmapData> fromBytes(const std::vector<uint8_t>& bytes);
    static const std::string& lastError();

    int width() const { return width_; }               // pixels across
    int height() const { return height_; }             // pixels down
    bool transparent() const { return transparent_; } // false: every pixel is opaque

    // A new picture with the same size, transparency and pixels.
    std::shared_ptr<BitmapData> clone() const;

    uint32_t getPixel32(int x, int y) const; // 0 outside
    void setPixel32(int x, int y, uint32_t argb);
    // Rows top first, ARGB.
    const std::vector<uint32_t>& pixels() const
    {
        if (released_) readAgain();
        return pixels_;
    }
    std::vector<uint32_t>& mutablePixels(); // marks the texture stale

    // Frees the pixels of a picture read from a file and unchanged since,
    // once a texture holds them (the graphics driver keeps its own copy);
    // they are read from the file again if anything asks for them, and then
    // kept. Does nothing for any other picture.
    void releasePixels();
    bool pixelsReleased() const { return released_; }
    // False for a picture of fromFileWhenDrawn not read yet.
    bool pixelsRead() const { return !unread_; }
    // Reads the pixels of such a picture now; the draw list calls it for
    // every picture it draws, so a run without a window holds the pictures a
    // windowed run holds.
    void readIfUnread() const
    {
        if (unread_) readAgain();
    }

    // Fills the part of `rect` inside the picture with `argb`.
    void fillRect(const Rect& rect, uint32_t argb);
    // Copies `sourceRect` of `source` to `destPoint`, clipped to both pictures. With
    // `mergeAlpha` the source is blended over the pixels below by its alpha; without
    // it the pixels are replaced. `source` may be this picture.
    void copyPixels(const BitmapData& source, const Rect& sourceRect, Point destPoint, bool mergeAlpha = false)
    {
        copyPixels(source, sourceRect, destPoint, nullptr, {}, mergeAlpha);
    }
    // The same, with the source's alpha also multiplied by the alpha of
    // `alphaBitmapData` (when given): its pixel at `alphaPoint` goes with the
    // source rectangle's top-left corner, and outside it the alpha is 0.
    void copyPixels(const BitmapData& source, const Rect& sourceRect, Point destPoint,
                    const BitmapData* alphaBitmapData, Point alphaPoint, bool mergeAlpha = false);
    // Draws `source` into this picture through `matrix`: its own content and its children,
    // the source itself taken without its position, scale, rotation, opacity, blend mode,
    // visibility and scroll rectangle. Everything is drawn in `blend` (children with a mode
    // of their own keep it) and clipped to `clipRect` (picture pixels) when given. This
    // draws with the GL renderer in an off-screen framebuffer and reads the pixels back;
    // without a window (no GL renderer) it throws ScriptError.
    void draw(const DisplayObject& source, const Matrix& matrix = {}, BlendMode blend = BlendMode::NORMAL,
              const std::optional<Rect>& clipRect = std::nullopt);
    // Draws a picture (this one included) the same way; `smoothing` filters it when it is
    // scaled or rotated.
    void draw(const std::shared_ptr<BitmapData>& source, const Matrix& matrix = {}, BlendMode blend = BlendMode::NORMAL,
              const std::optional<Rect>& clipRect = std::nullopt, bool smoothing = false);

    // Writes a PNG; false with lastError() on failure.
    bool savePNG(const std::string& path) const;

    // Renderer bookkeeping: a version that changes whenever pixels change.
    uint64_t version() const { return version_; }
    void touch() { ++version_; }

private:
    int width_, height_;
    bool transparent_;
    mutable bool released_ = false;
    mutable bool unread_ = false; // released_ too: never read yet
    mutable std::vector<uint32_t> pixels_;
    uint64_t version_ = 1;
    // The file the pixels were read from, while they are unchanged since and
    // have never been read again.
    mutable std::string source_;
    void readAgain() const;
    // Before a change: the pixels are there, and no longer the file's.
    void changing()
    {
        if (released_) readAgain();
        source_.clear();
    }
};

} // namespace fw
