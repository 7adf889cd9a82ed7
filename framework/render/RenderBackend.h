#pragma once
// What draws a frame's draw list: the GL renderer on screen, the recording
// backend in tests and headless runs.

#include <cstdint>

namespace fw {

class DrawList;

// Where a frame goes: stage size (the draw list's coordinates) and pixel size of the target.
struct FrameTarget {
    int stageWidth = 0, stageHeight = 0; // coordinates of the draw list
    int pixelWidth = 0, pixelHeight = 0; // size of the framebuffer in pixels
    uint32_t clearColor = 0;             // 0xRRGGBB the frame starts with
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void render(const DrawList& list, const FrameTarget& target) = 0; // draws one frame
    virtual int drawCalls() const = 0;                                         // draw calls of the last frame
};

} // namespace fw
