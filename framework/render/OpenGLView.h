#pragma once
// A display object that draws with GL itself: when the frame reaches it (in
// display-list order) the renderer calls its `render` callback with the GL
// context current and the stage rectangle. Without a GL renderer the
// callback is never called.

#include <functional>

#include "framework/display/DisplayObject.h"

namespace fw {

class OpenGLView : public DisplayObject {
    FW_CLASS_INFO
public:
    std::function<void(const Rect&)> render; // the view's drawing; may be empty

    // True when a GL renderer exists (the views can draw).
    static bool isSupported();

    void renderSelf(DrawList& list, const RenderState& state) const override;
};

} // namespace fw
