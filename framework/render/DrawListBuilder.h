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
};

} // namespace fw
