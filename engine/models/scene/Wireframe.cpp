/*
 * Stores a terrain outline's position, edge shapes and size, and registers them for access by
 * name, except the edge shapes.
 */
#include "engine/models/scene/Wireframe.h"

#include <box2d/b2_shape.h>

#include "engine/models/collision/Mask.h"
#include "framework/rt/Reflect.h"

namespace brisane {

// The shape list and the mask are moved in, so the wireframe holds a share in each shape it was
// given.
Wireframe::Wireframe(double x_, double y_, double width_, double height_, Shapes shape_, std::shared_ptr<Mask> shape2_)
    : x(x_), y(y_), shape(std::move(shape_)), shape2(std::move(shape2_)), width(width_), height(height_)
{
}

const fw::ClassInfo& Wireframe::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<Wireframe>("com.brisane.models.scene.Wireframe", &fw::Object::staticClassInfo())
            .field("x", &Wireframe::x)
            .field("y", &Wireframe::y)
            .field("shape2", &Wireframe::shape2)
            .field("width", &Wireframe::width)
            .field("height", &Wireframe::height)
            .build();
    return info;
}

} // namespace brisane
