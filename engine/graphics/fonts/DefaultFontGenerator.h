#pragma once
// The built-in fallback font: a small pixel font described in `fontData` as
// glyph records (character, width digit, height digit, then width x height
// pixels row by row, "1" set and "0" clear), drawn into a picture and loaded
// as a pixelizer font stored under "default".

#include <string>

#include "framework/rt/Object.h"

namespace brisane::fonts {

class DefaultFontGenerator : public fw::Object {
    FW_CLASS_INFO
public:
    static const std::string fontData;

    // Builds the fallback font and stores it as "default".
    static void generateAndStoreDefaultFont();
};

} // namespace brisane::fonts
