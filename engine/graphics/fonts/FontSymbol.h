#pragma once
// One glyph of a bitmap font: where its picture sits relative to the pen,
// how far the pen moves after it, and its tile in the font's tile sheet.

#include <cstdint>

#include "framework/rt/Object.h"

namespace brisane::fonts {

class FontSymbol : public fw::Object {
    FW_CLASS_INFO
public:
    int32_t xoffset = 0;  // glyph picture left of the pen, font pixels
    int32_t yoffset = 0;  // glyph picture below the line top, font pixels
    int32_t xadvance = 0; // pen movement after the glyph, font pixels
    int32_t tileID = 0;   // tile of the glyph in the font's tile sheet
};

} // namespace brisane::fonts
