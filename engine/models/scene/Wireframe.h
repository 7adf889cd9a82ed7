#pragma once
// A terrain outline as a scene describes it: a closed chain of edge shapes
// in physics units at a position, with the size of its bounding box. The
// engine makes one invisible terrain actor of each (with physics only), solid
// on both sides of the outline.

#include <memory>
#include <vector>

#include "framework/rt/Object.h"

class b2Shape;

namespace brisane {

class Mask;

class Wireframe : public fw::Object {
    FW_CLASS_INFO
public:
    using Shapes = std::vector<std::shared_ptr<b2Shape>>;

    double x = 0, y = 0;          // physics units
    Shapes shape;                 // the outline's edges, physics units
    std::shared_ptr<Mask> shape2; // a simple-collision form; null for scene outlines
    double width = 0, height = 0; // bounding box, physics units

    Wireframe(double x, double y, double width, double height, Shapes shape, std::shared_ptr<Mask> shape2 = nullptr);
};

} // namespace brisane
