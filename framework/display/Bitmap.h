#pragma once
// A display object showing a BitmapData at its size, top-left at the origin.

#include <memory>

#include "framework/display/BitmapData.h"
#include "framework/display/DisplayObject.h"

namespace fw {

class Bitmap : public DisplayObject {
    FW_CLASS_INFO
public:
    explicit Bitmap(std::shared_ptr<BitmapData> bitmapData = nullptr, bool smoothing = false)
        : bitmapData(std::move(bitmapData)), smoothing(smoothing) {}

    std::shared_ptr<BitmapData> bitmapData; // the picture shown; null shows nothing
    bool smoothing = false;                 // linear filtering when scaled or rotated

    void renderSelf(DrawList& list, const RenderState& state) const override;
    Rect contentBounds() const override;
};

} // namespace fw
