#pragma once
// A display object showing a BitmapData at its size, top-left at the origin.

#include <memory>

#include "framework/display/BitmapData.h"
#include "framework/display/DisplayObject.h"
#include "framework/render/DrawList.h"

namespace fw {

class Bitmap : public DisplayObject {
    FW_CLASS_INFO
public:
    explicit Bitmap(std::shared_ptr<BitmapData> bitmapData = nullptr, bool smoothing = false)
    {
        kind_ = Kind::Bitmap;
        this->smoothing = smoothing;
        this->bitmapData = std::move(bitmapData);
    }

    // Held by DisplayObject, in the cache line the renderer reads of every object.
    using DisplayObject::smoothing;  // linear filtering when scaled or rotated
    using DisplayObject::bitmapData; // the picture shown; null shows nothing

    // Final: the renderer's walk draws bitmaps through drawQuad directly.
    void renderSelf(DrawList& list, const RenderState& state) const final;
    Rect contentBounds() const override;

    // Appends the picture as one quad mapped by `m` to stage pixels, at opacity `alpha`.
    void drawQuad(DrawList& list, const Matrix& m, double alpha) const
    {
        const BitmapData* d = bitmapData.get();
        if (!d || d->width() <= 0 || d->height() <= 0) return;
        list.setTexture(bitmapData, smoothing, false);
        // Most bitmaps are fully opaque: skip the colour packing then.
        const uint32_t color = alpha >= 1 ? 0xFFFFFFFFu : DrawList::packColor(0xFFFFFF, alpha);
        list.addQuad(m, Rect{0, 0, double(d->width()), double(d->height())}, 0, 0, 1, 1, color);
    }
};

} // namespace fw
