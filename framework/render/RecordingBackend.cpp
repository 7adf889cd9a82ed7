/*
 * Copies a frame's commands into plain records that replace the previous frame's: views are
 * recorded but not counted as draw calls, and other commands without indices are dropped, as in
 * GLRenderer.
 */
#include "framework/render/RecordingBackend.h"

namespace fw {

void RecordingBackend::render(const DrawList& list, const FrameTarget& target)
{
    commands_.clear();
    drawCalls_ = 0;
    for (const DrawCommand& c : list.commands()) {
        if (c.view) {
            commands_.push_back({c.view.get(), nullptr, false, false, c.blend, c.clip, 0, 0});
            continue;
        }
        if (c.indexCount == 0) continue;
        commands_.push_back({nullptr, c.texture.get(), c.smooth, c.repeat, c.blend, c.clip, c.shader, c.indexCount});
        ++drawCalls_;
    }
    vertexCount_ = list.vertices().size();
    target_ = target;
    ++frames_;
}

} // namespace fw
