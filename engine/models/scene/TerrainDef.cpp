/*
 * Builds a scene's terrain description and registers its reflected fields. The physics shapes stay
 * out of reflection, while the collision group and fill colour are included.
 */
#include "engine/models/scene/TerrainDef.h"

#include <box2d/b2_shape.h>

#include "framework/rt/Reflect.h"

namespace brisane {

// The initialisers run in declaration order: shape takes the first pointer while shapes_ is still
// full, and only then is the list moved. No shapes means a null shape.
TerrainDef::TerrainDef(Shapes shapes_, int ID_, std::string name_, double x_, double y_, int groupID_, int fillColor_)
    : x(x_), y(y_), shape(shapes_.empty() ? nullptr : shapes_.front()), shapes(std::move(shapes_)), ID(ID_),
      name(std::move(name_)), groupID(groupID_), fillColor(fillColor_)
{
}

const fw::ClassInfo& TerrainDef::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<TerrainDef>("com.brisane.models.scene.TerrainDef", &fw::Object::staticClassInfo())
            .field("x", &TerrainDef::x)
            .field("y", &TerrainDef::y)
            .field("ID", &TerrainDef::ID)
            .field("name", &TerrainDef::name)
            .field("groupID", &TerrainDef::groupID)
            .field("fillColor", &TerrainDef::fillColor)
            .build();
    return info;
}

} // namespace brisane
