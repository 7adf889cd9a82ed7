#pragma once
// One walk of a display tree into a draw list: transforms concatenated down
// the tree, alpha multiplied, invisible subtrees skipped, blend modes
// inherited (a NORMAL child draws in its parent's mode), and scroll
// rectangles turned into clip rectangles intersected with the parent's.
// A scroll rectangle under rotation or skew clips to its bounding box.

#include "framework/render/DrawList.h"

namespace fw {

class DisplayObject;

class DrawListBuilder {
public:
    // Appends `root` and its subtree to `list` (which is not cleared first).
    static void build(const DisplayObject& root, DrawList& list);
    // Appends `root`'s own content and its children as drawn into a picture: `root`
    // placed by `transform` alone (its own position, scale, rotation, opacity, blend
    // mode, visibility and scroll rectangle are not applied), everything in `blend`
    // unless a descendant has a mode of its own, clipped to `clip`.
    static void buildContent(const DisplayObject& root, DrawList& list, const Matrix& transform,
                             BlendMode blend = BlendMode::NORMAL, const std::optional<ClipRect>& clip = std::nullopt);
};

} // namespace fw
