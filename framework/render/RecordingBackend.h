#pragma once
// A backend that keeps the last frame's command stream as data, for tests
// and for running without a window.

#include <vector>

#include "framework/render/DrawList.h"
#include "framework/render/RenderBackend.h"

namespace fw {

// One recorded draw call (the texture by identity only), or a GL view's place.
struct RecordedCommand {
    const OpenGLView* view = nullptr; // set: a GL view drew here (no geometry)
    const BitmapData* texture = nullptr;
    bool smooth = false, repeat = false;
    BlendMode blend = BlendMode::NORMAL;
    std::optional<ClipRect> clip;
    uint32_t shader = 0;
    uint32_t indexCount = 0;
};

class RecordingBackend : public RenderBackend {
public:
    void render(const DrawList& list, const FrameTarget& target) override;
    int drawCalls() const override { return drawCalls_; }

    const std::vector<RecordedCommand>& commands() const { return commands_; } // last frame's draw calls
    size_t vertexCount() const { return vertexCount_; }                        // last frame's vertices
    const FrameTarget& target() const { return target_; }                       // last frame's target
    int frames() const { return frames_; }                                      // frames rendered so far

private:
    std::vector<RecordedCommand> commands_;
    size_t vertexCount_ = 0;
    int drawCalls_ = 0;
    FrameTarget target_;
    int frames_ = 0;
};

} // namespace fw
