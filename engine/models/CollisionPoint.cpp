/*
 * Describes CollisionPoint to the reflection layer, including a constructor whose four numbers
 * are, in order, x, y, normalX and normalY, so that order must match the C++ constructor.
 */
#include "engine/models/CollisionPoint.h"

#include "framework/rt/Reflect.h"

namespace brisane {

const fw::ClassInfo& CollisionPoint::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<CollisionPoint>("com.brisane.models.actor.CollisionPoint", &fw::Object::staticClassInfo())
            .ctor<double, double, double, double>()
            .field("x", &CollisionPoint::x)
            .field("y", &CollisionPoint::y)
            .field("normalX", &CollisionPoint::normalX)
            .field("normalY", &CollisionPoint::normalY)
            .build();
    return info;
}

} // namespace brisane
