#include "engine/models/ColorBackground.h"

#include "framework/rt/Reflect.h"

namespace brisane {

const fw::ClassInfo& ColorBackground::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<ColorBackground>("com.brisane.models.background.ColorBackground", &Resource::staticClassInfo())
            .field("bgColor", &ColorBackground::bgColor)
            .staticConst("WHITE", WHITE)
            .staticConst("TRANSPARENT", TRANSPARENT)
            .build();
    return info;
}

} // namespace brisane
