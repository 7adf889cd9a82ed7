/*
 * Registers the neighbour flags with reflection as static constants, so that lookups by name give
 * the same numbers as compiled code. Each flag has its own bit: left and top together are 16 | 32
 * = 48.
 */
#include "engine/models/scene/Autotile.h"

#include "framework/rt/Reflect.h"

namespace brisane {

const fw::ClassInfo& Autotile::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<Autotile>("com.brisane.models.scene.Autotile", &fw::Object::staticClassInfo())
            .staticConst("NO_AUTOTILE_DATA", NO_AUTOTILE_DATA)
            .staticConst("CORNER_TL", CORNER_TL)
            .staticConst("CORNER_TR", CORNER_TR)
            .staticConst("CORNER_BR", CORNER_BR)
            .staticConst("CORNER_BL", CORNER_BL)
            .staticConst("SIDE_L", SIDE_L)
            .staticConst("SIDE_T", SIDE_T)
            .staticConst("SIDE_R", SIDE_R)
            .staticConst("SIDE_B", SIDE_B)
            .build();
    return info;
}

} // namespace brisane
