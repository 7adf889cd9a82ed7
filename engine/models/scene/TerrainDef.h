#pragma once
// A terrain region as a scene describes it: origin, physics shapes, ID, name,
// collision group and fill colour. The engine turns each one into a Terrain
// when it enters the scene (with physics only).

#include <memory>
#include <string>
#include <vector>

#include "framework/rt/Object.h"

class b2Shape;

namespace brisane {

class TerrainDef : public fw::Object {
    FW_CLASS_INFO
public:
    using Shapes = std::vector<std::shared_ptr<b2Shape>>;

    double x = 0, y = 0;            // origin, physics units
    std::shared_ptr<b2Shape> shape; // the first of `shapes`, or null
    Shapes shapes;                  // physics units, relative to the origin
    int ID = 0;
    std::string name;
    int groupID = 0;                // collision group of its fixtures
    int fillColor = 0;              // 0xRRGGBB

    TerrainDef(Shapes shapes, int ID, std::string name, double x, double y, int groupID = 0, int fillColor = 0);
};

} // namespace brisane
