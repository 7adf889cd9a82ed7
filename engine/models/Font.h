#pragma once
// A bitmap font resource: an AngelCode descriptor and glyph image per asset
// scale.

#include <memory>

#include "engine/models/Resource.h"

namespace brisane {

namespace fonts {
class BitmapFont;
}

class Font : public Resource {
    FW_CLASS_INFO
public:
    std::shared_ptr<fonts::BitmapFont> font; // the glyphs text is drawn with
    double fontScale = 1;
    int letterSpacing = 0;
    bool isDefault = false; // the engine's built-in default font

    Font(int ID, int atlasID, std::string name, bool isDefault)
        : Resource(ID, std::move(name), atlasID), isDefault(isDefault)
    {
    }
};

} // namespace brisane
