#include "engine/models/Font.h"

#include "engine/graphics/fonts/BitmapFont.h"
#include "framework/rt/Reflect.h"

namespace brisane {

const fw::ClassInfo& Font::staticClassInfo()
{
    static const fw::ClassInfo info = fw::ClassBuilder<Font>("com.brisane.models.Font", &Resource::staticClassInfo())
                                          .field("font", &Font::font)
                                          .field("fontScale", &Font::fontScale)
                                          .field("letterSpacing", &Font::letterSpacing)
                                          .field("isDefault", &Font::isDefault)
                                          .build();
    return info;
}

} // namespace brisane
