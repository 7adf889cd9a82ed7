#pragma once
// A region as a scene describes it: where its origin is, its physics shapes
// (or, without physics, its box in pixels), its ID and name. The engine turns
// each one into a Region when it enters the scene.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/display/Rect.h"
#include "framework/rt/Object.h"

class b2Shape;

namespace brisane {

class RegionDef : public fw::Object {
    FW_CLASS_INFO
public:
    using Shapes = std::vector<std::shared_ptr<b2Shape>>;

    double x = 0, y = 0;                // origin, physics units
    std::shared_ptr<b2Shape> shape;     // the first of `shapes`, or null
    Shapes shapes;                      // physics units, relative to the origin; empty without physics
    int ID = 0;
    std::string name;
    int shapeID = 0;                    // 0 for every region a scene defines
    std::optional<fw::Rect> simpleBounds; // without physics: the box in pixels at (0, 0)

    RegionDef(Shapes shapes, int ID, std::string name, double x, double y, int shapeID = 0,
              std::optional<fw::Rect> simpleBounds = std::nullopt);
};

} // namespace brisane
