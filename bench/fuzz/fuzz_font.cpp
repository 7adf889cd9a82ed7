// Fuzz target for the font descriptor (AngelCode XML). The input is the
// descriptor; the glyphs are cut from a fixed picture, then a text with
// every kind of character is measured and laid out.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "app/registerAll.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "framework/display/BitmapData.h"

namespace {
std::shared_ptr<fw::BitmapData> picture;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    registerAll();
    picture = std::make_shared<fw::BitmapData>(128, 64, true, 0xFFFFFFFF);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size)) return 0; // not XML: traced by the font, no glyphs
    auto font = std::make_shared<brisane::fonts::BitmapFont>();
    font->loadAngelCode(picture, doc);
    const std::string text = "Hello, ~x0041~x00e9 \xff\x01~x";
    std::vector<double> drawData;
    font->render(drawData, text, 0xFF8000, 0.5, 3, 4, 2, 1.5);
    font->getTextWidth(text, 1.5, 2);
    font->containsCharacter(text);
    font->dispose();
    return 0;
}
