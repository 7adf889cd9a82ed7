#pragma once
// Text from a fixed-grid character sheet: every character is a cell of the
// same size in one sheet image (fetched by asset ID), the sheet's order given
// as a string. Setting the text pastes the characters' cells into a new image,
// on one line or on several lines aligned left, right or centred, and shows it.
// Independent of the tile-sheet fonts of the `fonts` package.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/display/Bitmap.h"
#include "framework/display/Rect.h"

namespace brisane {

class BitmapFont : public fw::Bitmap {
    FW_CLASS_INFO
public:
    static const std::string ALIGN_LEFT;
    static const std::string ALIGN_RIGHT;
    static const std::string ALIGN_CENTER;
    static const std::string TEXT_SET1;
    static const std::string TEXT_SET2;
    static const std::string TEXT_SET25;
    static const std::string TEXT_SET3;
    static const std::string TEXT_SET4;
    static const std::string TEXT_SET5;
    static const std::string TEXT_SET6;
    static const std::string TEXT_SET7;
    static const std::string TEXT_SET8;
    static const std::string TEXT_SET9;
    static const std::string TEXT_SET10;
    static const std::string TEXT_SET11;

    BitmapFont(const std::string& font, int32_t width, int32_t height, const std::string& chars, int32_t charsPerRow,
               int32_t xSpacing = 0, int32_t ySpacing = 0, int32_t xOffset = 0, int32_t yOffset = 0);

    std::string align = ALIGN_LEFT;
    bool multiLine = false;
    bool autoUpperCase = true;
    int32_t customSpacingX = 0;
    int32_t customSpacingY = 0;
    std::string _text;
    std::shared_ptr<fw::BitmapData> fontSet; // the sheet; null when the asset is missing
    int32_t offsetX = 0, offsetY = 0;
    int32_t characterWidth = 0, characterHeight = 0;
    int32_t characterSpacingX = 0, characterSpacingY = 0;
    int32_t characterPerRow = 0;
    std::vector<std::optional<fw::Rect>> grabData; // cell by character code (0 to 255)

    virtual std::string set_text(const std::string& text);
    virtual std::string get_text() { return _text; }
    virtual void setText(const std::string& text, bool multiLines = false, int32_t characterSpacing = 0,
                         int32_t lineSpacing = 0, const std::string& lineAlignment = ALIGN_LEFT,
                         bool allowLowerCase = false);
    virtual void buildBitmapFontText();
    // A new cell-sized picture with the character's cell (nothing for a blank or an unknown character).
    virtual std::shared_ptr<fw::Bitmap> getCharacter(const std::string& character);
    virtual void pasteLine(fw::BitmapData& output, const std::string& line, int32_t x = 0, int32_t y = 0,
                           int32_t customSpacingX = 0);
    virtual int32_t getLongestLine();
    virtual std::string removeUnsupportedCharacters(bool stripCR = true);

private:
    const fw::Rect* cell(unsigned char c) const;
};

} // namespace brisane
