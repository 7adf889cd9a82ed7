/*
 * Publishes the three alignment codes to the reflection system as static constants, so by-name
 * lookups see the same numbers as C++ code does.
 */
#include "engine/graphics/fonts/TextAlign.h"

#include "framework/rt/Reflect.h"

namespace brisane::fonts {

const fw::ClassInfo& TextAlign::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<TextAlign>("com.brisane.graphics.fonts.TextAlign", &fw::Object::staticClassInfo())
            .staticConst("LEFT", LEFT)
            .staticConst("RIGHT", RIGHT)
            .staticConst("CENTER", CENTER)
            .build();
    return info;
}

} // namespace brisane::fonts
