#pragma once
// What the display-list walk hands a display object when it draws itself:
// its transform to stage pixels and its alpha after its ancestors'. Blend
// mode and clip are already set on the draw list.

#include "framework/display/Matrix.h"

namespace fw {

struct RenderState {
    Matrix matrix;     // local coordinates to stage pixels
    double alpha = 1;  // opacity multiplied down the tree, in [0, 1]
};

} // namespace fw
