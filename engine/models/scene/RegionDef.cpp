/*
 * Builds a scene's region description and registers its reflected fields. The shape list and
 * simpleBounds are plain C++ members here, not reflected ones.
 */
#include "engine/models/scene/RegionDef.h"

#include <box2d/b2_shape.h>

#include "framework/rt/Reflect.h"

namespace brisane {

// shape is declared before shapes, so it copies the first pointer before the list is moved from;
// an empty list gives a null shape.
RegionDef::RegionDef(Shapes shapes_, int ID_, std::string name_, double x_, double y_, int shapeID_,
                     std::optional<fw::Rect> simpleBounds_)
    : x(x_), y(y_), shape(shapes_.empty() ? nullptr : shapes_.front()), shapes(std::move(shapes_)), ID(ID_),
      name(std::move(name_)), shapeID(shapeID_), simpleBounds(simpleBounds_)
{
}

const fw::ClassInfo& RegionDef::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<RegionDef>("com.brisane.models.scene.RegionDef", &fw::Object::staticClassInfo())
            .field("x", &RegionDef::x)
            .field("y", &RegionDef::y)
            .field("ID", &RegionDef::ID)
            .field("name", &RegionDef::name)
            .field("shapeID", &RegionDef::shapeID)
            .build();
    return info;
}

} // namespace brisane
