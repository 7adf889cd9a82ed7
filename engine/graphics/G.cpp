#include "engine/graphics/G.h"

#include "engine/models/Actor.h"
#include "engine/models/Font.h"
#include "framework/rt/Reflect.h"

namespace brisane {

void G::resetGraphicsSettings()
{
    alpha = 1;
    strokeSize = 0;
    fillColor = 0;
    strokeColor = 0;
    font = defaultFont;
}

const fw::ClassInfo& G::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<G>("com.brisane.graphics.G", &fw::Object::staticClassInfo())
            .ctor()
            .field("defaultFont", &G::defaultFont)
            .field("x", &G::x)
            .field("y", &G::y)
            .field("scaleX", &G::scaleX)
            .field("scaleY", &G::scaleY)
            .field("alpha", &G::alpha)
            .field("strokeSize", &G::strokeSize)
            .field("fillColor", &G::fillColor)
            .field("strokeColor", &G::strokeColor)
            .field("font", &G::font)
            .field("drawActor", &G::drawActor)
            .field("actor", &G::actor)
            .method("resetGraphicsSettings", &G::resetGraphicsSettings)
            .build();
    return info;
}

} // namespace brisane
