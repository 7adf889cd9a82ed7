#pragma once
// A container with its own vector drawing, drawn beneath its children.

#include "framework/display/DisplayObjectContainer.h"
#include "framework/display/Graphics.h"

namespace fw {

class Sprite : public DisplayObjectContainer {
    FW_CLASS_INFO
public:
    Graphics graphics; // drawing commands of this sprite

    void renderSelf(DrawList& list, const RenderState& state) const override;
    Rect contentBounds() const override { return graphics.bounds(); }
};

} // namespace fw
