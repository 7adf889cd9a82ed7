/*
 * Paints the plain colour into the graphics object it is given, first discarding what was drawn
 * there, and describes the class to the reflection layer.
 */
#include "engine/models/ColorBackground.h"

#include "framework/display/Graphics.h"
#include "framework/rt/Reflect.h"

namespace brisane {

void ColorBackground::draw(fw::Graphics* g, int /*x*/, int /*y*/, int w, int h)
{
    if (!g || bgColor == TRANSPARENT) return;
    g->clear();
    // Only the low 24 bits count and the fill is opaque: 0x80336699 paints as 0x336699.
    g->beginFill(uint32_t(bgColor) & 0xFFFFFF, 1);
    g->drawRect(0, 0, w, h);
    g->endFill();
}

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
