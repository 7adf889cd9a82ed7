#pragma once
// One contact point of a collision with the contact normal. In physics
// records the point is in world coordinates (physics units) and the normal
// points from the contact's first fixture to its second.

#include "framework/rt/Object.h"

namespace brisane {

class CollisionPoint : public fw::Object {
    FW_CLASS_INFO
public:
    double x = 0;
    double y = 0;
    double normalX = 0;
    double normalY = 0;

    CollisionPoint() = default;
    CollisionPoint(double x, double y, double normalX, double normalY)
        : x(x), y(y), normalX(normalX), normalY(normalY)
    {
    }
};

} // namespace brisane
