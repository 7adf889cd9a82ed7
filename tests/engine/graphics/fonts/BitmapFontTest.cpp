#include <gtest/gtest.h>

#include <cmath>

#include <pugixml.hpp>

#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/graphics/fonts/DefaultFontGenerator.h"
#include "engine/graphics/fonts/FontSymbol.h"
#include "framework/display/BitmapData.h"
#include "framework/display/Graphics.h"
#include "framework/display/Tilesheet.h"
#include "framework/rt/Reflect.h"

using brisane::fonts::BitmapFont;

namespace {
struct Fonts : ::testing::Test {
    std::shared_ptr<BitmapFont> font = std::make_shared<BitmapFont>();
    std::shared_ptr<fw::BitmapData> sheet = std::make_shared<fw::BitmapData>(64, 16);
    pugi::xml_document doc;

    void TearDown() override
    {
        BitmapFont::skipFlags = false;
        BitmapFont::_storedFonts.clear();
    }
    void load(const char* xml)
    {
        ASSERT_TRUE(doc.load_string(xml));
        EXPECT_EQ(font->loadAngelCode(sheet, doc), font);
    }
    const brisane::fonts::FontSymbol& glyph(int code) { return *font->_glyphs->at(code); }
};

const char* kDescription = R"(<?xml version="1.0"?>
<font>
  <info face="test" size="8"/>
  <common lineHeight="9"/>
  <chars count="5">
    <char id="65" x="0" y="0" width="5" height="7" xoffset="1" yoffset="2" xadvance="6"/>
    <char id="66" x="0x10" y=" 3" width="8" height="6" xoffset="3" yoffset="-1" xadvance="4"/>
    <char id="32" x="20" y="0" width="0" height="0" xoffset="0" yoffset="5" xadvance="3"/>
    <char id="233" x="30" y="0" width="4" height="9" xadvance="5"/>
    <char id="8217" x="40" y="0" width="2" height="3" xadvance="bad"/>
  </chars>
</font>)";
} // namespace

TEST_F(Fonts, AngelCodeGlyphs)
{
    load(kDescription);
    EXPECT_EQ(font->get_numLetters(), 5);
    EXPECT_EQ(font->_tileSheet->tileCount(), 5);
    EXPECT_EQ(font->_glyphString, std::string("AB \xE9~x2019"));

    const auto& a = glyph('A');
    EXPECT_EQ(a.xoffset, 1);
    EXPECT_EQ(a.yoffset, 2);
    EXPECT_EQ(a.xadvance, 6);
    EXPECT_EQ(a.tileID, 0);
    // Wider than its advance: advances by its width, drawn at x offset 0; hexadecimal and blank-led numbers read.
    const auto& b = glyph('B');
    EXPECT_EQ(b.xadvance, 8);
    EXPECT_EQ(b.xoffset, 0);
    EXPECT_EQ(b.yoffset, -1);
    EXPECT_EQ(font->_tileSheet->getTileRect(1), (fw::Rect{16, 3, 8, 6}));
    EXPECT_EQ(glyph(' ').yoffset, 1); // always 1 for a space
    EXPECT_EQ(glyph(8217).xadvance, 2);  // unreadable advance: 0, then the width
    EXPECT_EQ(glyph(8217).tileID, 4);
    // Line height from the glyphs: 7 + 2 for "A", 9 for code 233.
    EXPECT_EQ(font->getFontHeight(), 9);
    EXPECT_TRUE(font->containsCharacter("B"));
    EXPECT_FALSE(font->containsCharacter("C"));
}

TEST_F(Fonts, AngelCodeWithoutGlyphsOrImage)
{
    load("<font><chars/></font><font><info/></font>");
    EXPECT_EQ(font->get_numLetters(), 0);
    EXPECT_TRUE(font->_tileSheet);

    load("<other><chars><char id='65'/></chars></other>");
    EXPECT_EQ(font->get_numLetters(), 0);

    // The last font element with a glyph list wins.
    load("<font><chars><char id='65'/></chars></font><font><chars><char id='66'/><char id='67'/></chars></font>");
    EXPECT_EQ(font->get_numLetters(), 2);
    EXPECT_EQ(font->_glyphString, "BC");

    ASSERT_TRUE(doc.load_string(kDescription));
    EXPECT_EQ(font->loadAngelCode(nullptr, doc), font);
    EXPECT_EQ(font->get_numLetters(), 0);
    EXPECT_FALSE(font->_tileSheet);
    EXPECT_EQ(font->getTextWidth("AB"), 0);
}

TEST_F(Fonts, RenderWritesOneEntryPerDrawnGlyph)
{
    load(kDescription);
    std::vector<double> data;
    font->render(data, "A~x00E9B\n", 0x336699, 0.5, 10, 20, 2, 2);
    // "A" at the pen plus its offsets times the scale; the pen moves 6 * 2 + 2, then 5 * 2 + 2.
    const std::vector<double> expected = {
        12, 24, 0, 2, 0, 0x33 / 255.0, 0x66 / 255.0, 0x99 / 255.0, 0.5,
        24, 20, 3, 2, 0, 0x33 / 255.0, 0x66 / 255.0, 0x99 / 255.0, 0.5,
        36, 18, 1, 2, 0, 0x33 / 255.0, 0x66 / 255.0, 0x99 / 255.0, 0.5,
    };
    EXPECT_EQ(data, expected);
    EXPECT_EQ(font->_point.x, 36 + 8 * 2 + 2);

    data.clear();
    font->render(data, "A", 0x336699, 1, 0, 0, 0, 1, false);
    EXPECT_EQ(data, (std::vector<double>{1, 2, 0, 1, 0, 1, 1, 1, 1}));

    data.clear();
    BitmapFont::skipFlags = true;
    font->render(data, "AB", 0, 1, 0, 0, 0, 1);
    EXPECT_EQ(data, (std::vector<double>{1, 2, 0, 6, -1, 1}));
}

TEST_F(Fonts, CharacterCodesAndEscapes)
{
    font->_tileSheet = std::make_shared<fw::Tilesheet>(sheet);
    font->setGlyph('~', {0, 0, 1, 1}, 0, 0, 0, 100);
    font->setGlyph(0, {0, 0, 1, 1}, 1, 0, 0, 1000);
    font->setGlyph(0x1F, {0, 0, 1, 1}, 2, 0, 0, 10000);
    font->setGlyph('x', {0, 0, 1, 1}, 3, 0, 0, 1);
    struct Case {
        std::string text;
        int width;
    };
    const Case cases[] = {
        {"", 0},
        {"~", 100},          // a tilde not followed by "x" is itself
        {"~y", 100},
        {"x", 1},
        {"~x001F", 10000},   // an escape is one character
        {"~x1", 1000},       // cut short by the end of the text: code 0
        {"~x", 1000},
        {"~x001", 1000},
        {"~x0G1F", 1000},    // read up to the first character that is not a digit: 0
        {"~xZZZZ", 1000},    // unreadable: 0
        {"~x~x001F", 1000},  // "~x~x00" is one unreadable escape; "1F" have no glyphs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(font->getTextWidth(c.text), c.width);
    }
}

TEST_F(Fonts, TextWidth)
{
    load(kDescription);
    EXPECT_EQ(font->getTextWidth("A"), 6);
    EXPECT_EQ(font->getTextWidth("A", 5), 6); // one character: no spacing
    EXPECT_EQ(font->getTextWidth("AB", 0, 1.25), 18); // floor(1.25 * 14 + 0.5)
    // A letter, an escape for code 233 and a letter: eight bytes, spacing counted seven times.
    EXPECT_EQ(font->getTextWidth("A~x00E9B", 2), 6 + 5 + 8 + 14);
    EXPECT_EQ(font->getTextWidth("AZ", 1.5), 6 + 1); // no glyph for "Z"; spacing truncated
    const fw::Dynamic args[] = {"AB"};
    EXPECT_EQ(fw::callMethod(font, "getTextWidth", args).toInt(), 14); // omitted scale is 1
    // Widths past the integers (huge advances or scales) stay in range.
    EXPECT_EQ(font->getTextWidth("AB", 0, 1e12), INT32_MAX);
    EXPECT_EQ(font->getTextWidth("AB", -1e12), INT32_MIN);
    EXPECT_EQ(font->getTextWidth("AB", 0, std::nan("")), 0);
}

TEST_F(Fonts, DrawTextDrawsTheListInOneCall)
{
    load(kDescription);
    std::vector<double> data;
    font->render(data, "AB", 0xFF0000, 1, 0, 0, 0, 1);
    fw::Graphics g;
    font->drawText(g, data);
    ASSERT_EQ(g.batches().size(), 1u);
    EXPECT_EQ(g.batches()[0].vertices.size(), 8u);
    EXPECT_EQ(g.batches()[0].vertices[0].color, 0xFFFF0000u);
    EXPECT_EQ(data.size(), 18u); // not emptied

    // Flagless data drawn with flags 0: unscaled, untinted.
    g.clear();
    data.clear();
    BitmapFont::skipFlags = true;
    font->render(data, "A", 0xFF0000, 1, 0, 0, 0, 3);
    font->drawText(g, data, true, 0);
    ASSERT_EQ(g.batches().size(), 1u);
    EXPECT_EQ(g.batches()[0].vertices[0].color, 0xFFFFFFFFu);
    EXPECT_EQ(g.bounds(), (fw::Rect{3, 6, 5, 7}));
}

TEST_F(Fonts, PixelizerFindsBoxesBandByBand)
{
    // Grey background; band 1: boxes at (1, 1) 2 x 3 and (4, 1) 3 x 2; band 2 starts at row 5:
    // a box running off the right and bottom edges.
    auto img = std::make_shared<fw::BitmapData>(10, 8, true, 0xFF808080);
    img->fillRect({1, 1, 2, 3}, 0xFFFFFFFF);
    img->fillRect({4, 1, 3, 2}, 0x00000000);
    img->fillRect({7, 5, 3, 3}, 0xFF112233);
    std::vector<fw::Rect> rects;
    auto clean = font->prepareBitmapData(img, rects);
    EXPECT_EQ(rects, (std::vector<fw::Rect>{{1, 1, 2, 3}, {4, 1, 3, 2}, {7, 5, 3, 3}}));
    EXPECT_EQ(clean->getPixel32(0, 0), 0u);
    EXPECT_EQ(clean->getPixel32(1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(img->getPixel32(0, 0), 0xFF808080u); // the image given is unchanged

    font->loadPixelizer(img, "ab"); // fewer letters than boxes: code 0 for the rest
    EXPECT_EQ(font->get_numLetters(), 3);
    EXPECT_EQ(glyph('a').xadvance, 2);
    EXPECT_EQ(glyph('b').tileID, 1);
    EXPECT_EQ(glyph(0).tileID, 2);
    EXPECT_EQ(font->getFontHeight(), 3);

    font->loadPixelizer(img, "abcd"); // more letters: the surplus has no glyph but is contained
    EXPECT_EQ(font->get_numLetters(), 3);
    EXPECT_TRUE(font->containsCharacter("d"));
    EXPECT_EQ(font->_glyphs->count('d'), 0u);

    font->loadPixelizer(nullptr, "xyz");
    EXPECT_EQ(font->_glyphString, "xyz");
    EXPECT_EQ(font->get_numLetters(), 0);
}

TEST_F(Fonts, FallbackFontAndStore)
{
    EXPECT_EQ(BitmapFont::fetch("default"), nullptr);
    brisane::fonts::DefaultFontGenerator::generateAndStoreDefaultFont();
    auto fallback = BitmapFont::fetch("default");
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->getFontHeight(), 7);
    EXPECT_EQ(fallback->get_numLetters(), 96);
    for (char c = ' '; c <= '~'; ++c) EXPECT_EQ(fallback->_glyphs->count(c), 1u) << c;
    EXPECT_EQ(fallback->getTextWidth("Hi!"), 6 + 2 + 2);
    // White glyphs on transparency.
    const auto& img = *fallback->_tileSheet->image();
    const fw::Rect i = fallback->_tileSheet->getTileRect(fallback->_glyphs->at('!')->tileID);
    EXPECT_EQ(img.getPixel32(int(i.x), int(i.y)), 0xFFFFFFFFu);
    EXPECT_EQ(img.getPixel32(int(i.x), int(i.y) + 3), 0u);
    EXPECT_EQ(img.getPixel32(0, 0), 0u);

    BitmapFont::store("default", font);
    EXPECT_EQ(BitmapFont::fetch("default"), font);
    font->dispose();
    EXPECT_FALSE(font->_glyphs);
    std::vector<double> data;
    font->render(data, "A", 0, 1, 0, 0, 0, 1); // a disposed font draws nothing
    EXPECT_TRUE(data.empty());
}
