#pragma once
// A display object showing vector drawing only.

#include "framework/display/DisplayObject.h"
#include "framework/display/Graphics.h"

namespace fw {

class Shape : public DisplayObject {
    FW_CLASS_INFO
public:
    Graphics graphics; // drawing commands of this shape

    void renderSelf(DrawList& list, const RenderState& state) const override;
    Rect contentBounds() const override { return graphics.bounds(); }
};

} // namespace fw
