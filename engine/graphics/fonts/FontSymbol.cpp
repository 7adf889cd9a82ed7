/*
 * Registers the four glyph numbers under their names, so that reflection can create a symbol and
 * reach its fields.
 */
#include "engine/graphics/fonts/FontSymbol.h"

#include "framework/rt/Reflect.h"

namespace brisane::fonts {

const fw::ClassInfo& FontSymbol::staticClassInfo()
{
    // Built on the first call; later calls return the same object.
    static const fw::ClassInfo info =
        fw::ClassBuilder<FontSymbol>("com.brisane.graphics.fonts.FontSymbol", &fw::Object::staticClassInfo())
            .ctor()
            .field("xoffset", &FontSymbol::xoffset)
            .field("yoffset", &FontSymbol::yoffset)
            .field("xadvance", &FontSymbol::xadvance)
            .field("tileID", &FontSymbol::tileID)
            .build();
    return info;
}

} // namespace brisane::fonts
