#include "framework/render/RecordingBackend.h"

namespace fw {

void RecordingBackend::render(const DrawList& list, const FrameTarget& target)
{
    commands_.clear();
    for (const DrawCommand& c : list.commands()) {
        if (c.indexCount == 0) continue;
        commands_.push_back({c.texture.get(), c.smooth, c.repeat, c.blend, c.clip, c.shader, c.indexCount});
    }
    vertexCount_ = list.vertices().size();
    target_ = target;
    ++frames_;
}

} // namespace fw
