/*
 * Renders strings by copying character cells from a sheet image into a newly made picture. The
 * constructor maps each character code to its rectangle in the sheet. set_text stores the text, in
 * capitals if asked, and calls buildBitmapFontText, which sizes the image, places each line and
 * lets pasteLine copy the cells. Changing a layout field directly shows only after the next build.
 * Text is handled byte by byte, so a character encoded in several bytes counts as several.
 */
#include "engine/graphics/BitmapFont.h"

#include <cmath>

#include "framework/display/BitmapData.h"
#include "framework/system/Assets.h"
#include "framework/rt/Reflect.h"

namespace brisane {

namespace {
// Both ends are included. `to` must stay below the largest char value, or the loop condition could
// not become false; the highest used here is '~', code 126.
std::string codeRange(char from, char to)
{
    std::string s;
    for (char c = from; c <= to; ++c) s += c;
    return s;
}

std::string without(std::string s, const std::string& drop)
{
    std::erase_if(s, [&](char c) { return drop.find(c) != std::string::npos; });
    return s;
}

std::vector<std::string> split(const std::string& s, char sep)
{
    std::vector<std::string> out;
    size_t start = 0;
    // The loop runs one step past the end so that the last piece is stored too. Empty pieces are
    // kept: "a\n\nb" gives "a", "" and "b", and an empty string gives one empty piece.
    for (size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == sep) {
            out.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

constexpr uint32_t kEmpty = 0x0000000F; // the fill of new text images
} // namespace

const std::string BitmapFont::ALIGN_LEFT = "left";
const std::string BitmapFont::ALIGN_RIGHT = "right";
const std::string BitmapFont::ALIGN_CENTER = "center";
// The order of characters in a set is the order of cells in the sheet, so a set must match its
// image exactly. This one has 95 characters, codes 32 to 126.
const std::string BitmapFont::TEXT_SET1 = codeRange(' ', '~');
const std::string BitmapFont::TEXT_SET2 = codeRange(' ', 'Z');
// Dropping the four signs moves up all that follows: of 59 characters 55 remain, and the
// apostrophe takes cell 3 instead of 7.
const std::string BitmapFont::TEXT_SET25 = without(codeRange(' ', 'Z'), "#$%&");
const std::string BitmapFont::TEXT_SET3 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";
// Holds the same characters as TEXT_SET3, but the blank comes before the digits, so '0' is cell 27
// here and cell 26 there.
const std::string BitmapFont::TEXT_SET4 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789";
const std::string BitmapFont::TEXT_SET5 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ.,/() '!?-*:0123456789";
const std::string BitmapFont::TEXT_SET6 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ!?:;0123456789\"(),-.' ";
// With 8 cells to a row the alphabet runs down the columns: A to F fill the first one, G to L the
// second.
const std::string BitmapFont::TEXT_SET7 = "AGMSY+:4BHNTZ!;5CIOU.?06DJPV,(17EKQW\")28FLRX-'39";
const std::string BitmapFont::TEXT_SET8 = "0123456789 .ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string BitmapFont::TEXT_SET9 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ()-0123456789.:,'\"?!";
const std::string BitmapFont::TEXT_SET10 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string BitmapFont::TEXT_SET11 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ.,\"-+!?()':;0123456789";

BitmapFont::BitmapFont(const std::string& font, int32_t width, int32_t height, const std::string& chars,
                       int32_t charsPerRow, int32_t xSpacing, int32_t ySpacing, int32_t xOffset, int32_t yOffset)
    : fontSet(fw::Assets::getBitmapData(font)), offsetX(xOffset), offsetY(yOffset), characterWidth(width),
      characterHeight(height), characterSpacingX(xSpacing), characterSpacingY(ySpacing), characterPerRow(charsPerRow),
      grabData(256)
{
    // Walks the grid from the offset, left to right and then down. With cells of 8 by 8, spacing
    // 1, no offset and 16 to a row, the second character lies at (9, 0) and the seventeenth at (0,
    // 9). If charsPerRow is below 1, the row never breaks.
    int32_t penX = offsetX, penY = offsetY, column = 0;
    for (char ch : chars) {
        // The cast keeps codes above 127 from becoming negative indexes where char is signed. A
        // character listed twice keeps its later cell.
        grabData[static_cast<unsigned char>(ch)] = fw::Rect{double(penX), double(penY), double(width), double(height)};
        if (++column == characterPerRow) {
            column = 0;
            penX = offsetX;
            penY += characterHeight + characterSpacingY;
        } else {
            penX += characterWidth + characterSpacingX;
        }
    }
}

const fw::Rect* BitmapFont::cell(unsigned char c) const
{
    // The table has 256 entries, so no unsigned char is out of range. The pointer leads into
    // grabData and holds only while that table is unchanged; null means the character has no cell.
    const auto& r = grabData[c];
    return r ? &*r : nullptr;
}

void BitmapFont::setText(const std::string& text, bool multiLines, int32_t characterSpacing, int32_t lineSpacing,
                         const std::string& lineAlignment, bool allowLowerCase)
{
    multiLine = multiLines;
    customSpacingX = characterSpacing;
    customSpacingY = lineSpacing;
    align = lineAlignment;
    autoUpperCase = !allowLowerCase;
    // Comes last because it builds the image from the fields set above. They also stay in force
    // for later set_text calls.
    set_text(text);
}

std::string BitmapFont::set_text(const std::string& text)
{
    _text = text;
    // Only a to z are changed. The stored and returned text is the capitalised one, so it can
    // differ from the argument.
    if (autoUpperCase)
        for (char& c : _text)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    buildBitmapFontText();
    return _text;
}

void BitmapFont::buildBitmapFontText()
{
    // Each character's step includes the custom spacing, the last one's too: "ABC" at width 8 and
    // spacing 1 makes an image 27 wide, although the last cell ends at 26.
    const int32_t cw = characterWidth + customSpacingX;
    std::shared_ptr<fw::BitmapData> image;
    if (!multiLine) {
        image = std::make_shared<fw::BitmapData>(cw * int32_t(_text.size()), characterHeight, true, kEmpty);
        pasteLine(*image, _text, 0, 0, customSpacingX);
    } else {
        const std::vector<std::string> lines = split(_text, '\n');
        const int32_t lineStep = characterHeight + customSpacingY;
        // The last line needs no gap below it: three lines of height 8 with spacing 2 give 3 * 10
        // - 2 = 28.
        image = std::make_shared<fw::BitmapData>(getLongestLine() * cw, lineStep * int32_t(lines.size()) - customSpacingY,
                                                 true, kEmpty);
        const int32_t width = image->width();
        int32_t x = 0, y = 0;
        for (const std::string& line : lines) {
            const int32_t len = int32_t(line.size());
            // An alignment other than these three leaves x at 0, the same as left. Lengths count
            // all bytes of the line, including characters that pasteLine skips, so such characters
            // shift a right-aligned or centred line to the left.
            if (align == ALIGN_LEFT) x = 0;
            else if (align == ALIGN_RIGHT) x = width - len * cw;
            else if (align == ALIGN_CENTER)
                x = int32_t(std::floor(width * 0.5 - len * cw * 0.5)) + int32_t(std::floor(customSpacingX * 0.5));
            pasteLine(*image, line, x, y, customSpacingX);
            y += lineStep;
        }
    }
    bitmapData = image;
}

std::shared_ptr<fw::Bitmap> BitmapFont::getCharacter(const std::string& character)
{
    auto image = std::make_shared<fw::BitmapData>(characterWidth, characterHeight, true, kEmpty);
    // Looks at the first byte only and does not capitalise it, unlike set_text: a lower-case
    // letter missing from the sheet gives an empty picture.
    if (!character.empty() && character[0] != ' ')
        if (const fw::Rect* r = cell(static_cast<unsigned char>(character[0])); r && fontSet)
            image->copyPixels(*fontSet, *r, {0, 0});
    return std::make_shared<fw::Bitmap>(image);
}

void BitmapFont::pasteLine(fw::BitmapData& output, const std::string& line, int32_t x, int32_t y, int32_t spacing)
{
    for (char ch : line) {
        // A blank moves the pen without a copy, even if the sheet has a cell for it.
        if (ch == ' ') {
            x += characterWidth + spacing;
            continue;
        }
        const fw::Rect* r = cell(static_cast<unsigned char>(ch));
        // A character without a cell takes no room, so the next one closes up to the one before.
        // If only the sheet is missing, the pen still moves.
        if (!r) continue;
        if (fontSet) output.copyPixels(*fontSet, *r, {double(x), double(y)});
        x += characterWidth + spacing;
    }
}

// Counts bytes per line, including those that pasteLine skips, so the image width derived from it
// is enough for every line.
int32_t BitmapFont::getLongestLine()
{
    size_t longest = 0;
    if (!_text.empty())
        for (const std::string& line : split(_text, '\n')) longest = std::max(longest, line.size());
    return int32_t(longest);
}

std::string BitmapFont::removeUnsupportedCharacters(bool stripCR)
{
    std::string out;
    // Leaves _text unchanged and returns the filtered copy. Blanks pass without a cell because
    // pasteLine handles them itself; a line break depends on stripCR alone, even if the sheet has
    // a cell for it.
    for (char ch : _text)
        if (ch == ' ' || (ch == '\n' && !stripCR) || (ch != '\n' && cell(static_cast<unsigned char>(ch))))
            out += ch;
    return out;
}

const fw::ClassInfo& BitmapFont::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<BitmapFont>("com.brisane.graphics.BitmapFont", &fw::Bitmap::staticClassInfo())
            .ctor<std::string, int32_t, int32_t, std::string, int32_t, int32_t, int32_t, int32_t, int32_t>()
            .field("align", &BitmapFont::align)
            .field("multiLine", &BitmapFont::multiLine)
            .field("autoUpperCase", &BitmapFont::autoUpperCase)
            .field("customSpacingX", &BitmapFont::customSpacingX)
            .field("customSpacingY", &BitmapFont::customSpacingY)
            .field("_text", &BitmapFont::_text)
            .field("fontSet", &BitmapFont::fontSet)
            .field("offsetX", &BitmapFont::offsetX)
            .field("offsetY", &BitmapFont::offsetY)
            .field("characterWidth", &BitmapFont::characterWidth)
            .field("characterHeight", &BitmapFont::characterHeight)
            .field("characterSpacingX", &BitmapFont::characterSpacingX)
            .field("characterSpacingY", &BitmapFont::characterSpacingY)
            .field("characterPerRow", &BitmapFont::characterPerRow)
            .property("text", &BitmapFont::get_text, &BitmapFont::set_text)
            .method("set_text", &BitmapFont::set_text)
            .method("get_text", &BitmapFont::get_text)
            .rawMethod("setText",
                       [](BitmapFont& f, std::span<const fw::Dynamic> a) -> fw::Dynamic {
                           using fw::detail::argAt;
                           // A null alignment from a script falls back to left.
                           const fw::Dynamic& alignment = argAt(a, 4);
                           f.setText(fw::Conv<std::string>::from(argAt(a, 0)), argAt(a, 1).toBool(), argAt(a, 2).toInt(),
                                     argAt(a, 3).toInt(), alignment.isNull() ? ALIGN_LEFT : alignment.toString(),
                                     argAt(a, 5).toBool());
                           return {};
                       })
            .method("buildBitmapFontText", &BitmapFont::buildBitmapFontText)
            .method("getCharacter", &BitmapFont::getCharacter)
            .method("getLongestLine", &BitmapFont::getLongestLine)
            .rawMethod("removeUnsupportedCharacters",
                       [](BitmapFont& f, std::span<const fw::Dynamic> a) -> fw::Dynamic {
                           // Null means strip, matching the default in the header.
                           const fw::Dynamic& strip = fw::detail::argAt(a, 0);
                           return f.removeUnsupportedCharacters(strip.isNull() ? true : strip.toBool());
                       })
            .staticConst("ALIGN_LEFT", ALIGN_LEFT)
            .staticConst("ALIGN_RIGHT", ALIGN_RIGHT)
            .staticConst("ALIGN_CENTER", ALIGN_CENTER)
            .staticConst("TEXT_SET1", TEXT_SET1)
            .staticConst("TEXT_SET2", TEXT_SET2)
            .staticConst("TEXT_SET25", TEXT_SET25)
            .staticConst("TEXT_SET3", TEXT_SET3)
            .staticConst("TEXT_SET4", TEXT_SET4)
            .staticConst("TEXT_SET5", TEXT_SET5)
            .staticConst("TEXT_SET6", TEXT_SET6)
            .staticConst("TEXT_SET7", TEXT_SET7)
            .staticConst("TEXT_SET8", TEXT_SET8)
            .staticConst("TEXT_SET9", TEXT_SET9)
            .staticConst("TEXT_SET10", TEXT_SET10)
            .staticConst("TEXT_SET11", TEXT_SET11)
            .build();
    return info;
}

} // namespace brisane
