#pragma once
// A bitmap font resource: an AngelCode descriptor and glyph image per asset
// scale. While its graphics are unloaded a font draws with the engine's
// default font, which is one pair of files for every asset scale.

#include <memory>

#include "engine/models/Resource.h"

namespace brisane {

namespace fonts {
class BitmapFont;
}

class Font : public Resource {
    FW_CLASS_INFO
public:
    static constexpr const char* DEFAULT_DESCRIPTOR = "assets/graphics/default-font.fnt";
    static constexpr const char* DEFAULT_IMAGE = "assets/graphics/default-font.png";

    // The default font's glyphs once it has loaded them; null until then.
    static std::shared_ptr<fonts::BitmapFont> defaultFont;

    std::shared_ptr<fonts::BitmapFont> font; // the glyphs text is drawn with
    double fontScale = 1;
    int letterSpacing = 0;
    bool isDefault = false; // the engine's built-in default font

    // Loads the graphics at once.
    Font(int ID, int atlasID, std::string name, bool isDefault);

    // The default font: "default-font.fnt/.png", drawn at the asset scale.
    // A listed font: the descriptor kept under "<ID>.fnt" and the picture
    // "<ID>.png" of the asset scale in use, drawn at scale 1.
    void loadGraphics() override;
    // Falls back to the default font at scale 1 and drops the picture from
    // the asset cache (the descriptor stays for the next load).
    void unloadGraphics() override;
    // The glyphs' line height, 0 without glyphs.
    virtual int getHeight();
    // Stored truncated toward zero.
    virtual void setLetterSpacing(double spacing);

    // Forgets the default font (tests).
    static void resetStatics() { defaultFont.reset(); }
};

} // namespace brisane
