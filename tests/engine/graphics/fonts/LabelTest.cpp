/*
 * Checks how a Label turns text and settings into glyph draw data, against positions worked out by
 * hand. A made-up font gives the printable ASCII characters one size; the tests change a label
 * through its setters, then read the flat draw list back as rows of text with their starting
 * points. Box sizes come from the label's graphics instead. The fixture builds a new font and
 * label for each test and empties the font store afterwards, since that store is static and would
 * carry over.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/graphics/fonts/FontSymbol.h"
#include "engine/graphics/fonts/Label.h"
#include "engine/graphics/fonts/TextAlign.h"
#include "framework/display/BitmapData.h"
#include "framework/display/Tilesheet.h"
#include "framework/rt/Reflect.h"

using brisane::fonts::BitmapFont;
using brisane::fonts::Label;
using brisane::fonts::TextAlign;

namespace {
// Every printable character 4 pixels wide and 5 high; tile n is character 32 + n.
std::shared_ptr<BitmapFont> gridFont()
{
    auto f = std::make_shared<BitmapFont>();
    f->_tileSheet = std::make_shared<fw::Tilesheet>(std::make_shared<fw::BitmapData>(4, 5));
    // The advance equals the glyph width, so character n of a row starts n * 4 pixels in.
    // Characters below 32 get no glyph, which the \x01 case relies on.
    for (int c = 32; c < 127; ++c) f->setGlyph(c, {0, 0, 4, 5}, c - 32, 0, 0, 4);
    return f;
}

struct Row {
    int x, y;
    std::string text;
    bool operator==(const Row&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Row& r) { return o << "{" << r.x << ", " << r.y << ", \"" << r.text << "\"}"; }

// The glyph runs of the draw data, one per line of text drawn (a run ends where y changes
// or x goes back), with where they start.
std::vector<Row> runs(const Label& l)
{
    std::vector<Row> out;
    const auto& d = l._drawData;
    // No entry has these values, so the first one opens a run and out.back() below never meets an
    // empty vector.
    double lastX = 1e9, lastY = 1e9;
    for (size_t i = 0; i + 9 <= d.size(); i += 9) {
        // Outline copies can share a y: "ab" at x 2 ends with an entry at x 6, so a copy starting
        // at x 3 goes back and counts as a new row.
        if (d[i + 1] != lastY || d[i] <= lastX) out.push_back({int(d[i]), int(d[i + 1]), ""});
        out.back().text += char(32 + int(d[i + 2]));
        lastX = d[i];
        lastY = d[i + 1];
    }
    return out;
}

struct Labels : ::testing::Test {
    std::shared_ptr<BitmapFont> font = gridFont();
    std::shared_ptr<Label> label = std::make_shared<Label>(font);

    void TearDown() override { BitmapFont::_storedFonts.clear(); }
};
} // namespace

TEST_F(Labels, ANewLabelWithFieldWidthOneShowsNothing)
{
    auto plain = std::make_shared<Label>();
    EXPECT_EQ(plain->_font, BitmapFont::fetch("default")); // made on demand
    plain->set_text("Hello world");
    EXPECT_TRUE(plain->_drawData.empty());
    // The empty draw data is the result of a finished redraw, not of one put off.
    EXPECT_FALSE(plain->_pendingTextChange);
    plain->setWidth(200);
    EXPECT_EQ(runs(*plain).size(), 1u);
}

TEST_F(Labels, LayoutOfRows)
{
    struct Case {
        const char* name;
        bool wordWrap, multiLine;
        int width;
        const char* text;
        std::vector<Row> rows;
    };
    // With wrapping, a word counts with its blank: "ab " and "cd " take 12 + 12 = 24 pixels, so
    // they share a row at width 24 but not at 20. Without wrapping the cut falls between
    // characters: at width 20 "ab c" takes 16, and the d that would end exactly at 20 is left out.
    const Case cases[] = {
        {"backslash-n makes two lines; one shown without multi-line", true, false, 100, "ab\\ncd", {{0, 0, "ab"}}},
        {"both lines with multi-line", true, true, 100, "ab\\ncd", {{0, 0, "ab"}, {0, 5, "cd"}}},
        {"word wrap; the blank after a word must fit too", true, true, 20, "ab cd ef",
         {{0, 0, "ab"}, {0, 5, "cd"}, {0, 10, "ef"}}},
        {"word wrap", true, true, 24, "ab cd ef", {{0, 0, "ab cd"}, {0, 5, "ef"}}},
        {"a word wider than the field is skipped", true, true, 20, "ab toolongword cd", {{0, 0, "ab"}, {0, 5, "cd"}}},
        {"without multi-line the rest of the line is dropped", true, false, 20, "ab cd ef", {{0, 0, "ab"}}},
        {"a first word too wide drops the line", true, false, 20, "toolongword cd", {}},
        {"an empty line is an empty row", true, true, 20, "ab\\n\\ncd", {{0, 0, "ab"}, {0, 10, "cd"}}},
        {"no wrap: cut inside the word", false, true, 20, "ab cdefgh ij", {{0, 0, "ab c"}}},
        {"no wrap: the blank goes when the first character does not fit", false, true, 12, "ab cd",
         {{0, 0, "ab"}}},
        {"no wrap: a character without width ends the line", false, true, 12, "ab \x01 cd", {{0, 0, "ab "}}},
        {"no wrap: an empty word ends the line too", false, true, 12, "ab  cd", {{0, 0, "ab"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto l = std::make_shared<Label>(font);
        l->set_wordWrap(c.wordWrap);
        l->set_multiLine(c.multiLine);
        l->setWidth(c.width);
        l->set_text(c.text);
        EXPECT_EQ(runs(*l), c.rows);
    }
}

TEST_F(Labels, Alignment)
{
    label->set_multiLine(true);
    label->setWidth(40);
    label->set_text("abc\\na");
    label->set_alignment(TextAlign::RIGHT);
    // The lines are 12 and 4 pixels wide: 40 - 12 = 28 and 40 - 4 = 36 on the right, and half of
    // that, 14 and 18, in the centre.
    EXPECT_EQ(runs(*label), (std::vector<Row>{{28, 0, "abc"}, {36, 5, "a"}}));
    label->set_alignment(TextAlign::CENTER);
    EXPECT_EQ(runs(*label), (std::vector<Row>{{14, 0, "abc"}, {18, 5, "a"}}));
    label->set_alignment(7); // anything else: left
    EXPECT_EQ(runs(*label), (std::vector<Row>{{0, 0, "abc"}, {0, 5, "a"}}));

    // Without a fixed width the box fits the widest line; padding surrounds it.
    label->set_fixedWidth(false);
    label->setWidth(1);
    label->set_padding(4);
    label->set_alignment(TextAlign::CENTER);
    // The box is 12 wide, as "abc", and starts after the padding of 4. The "a" has 12 - 4 = 8
    // pixels to spare, so it starts at 4 + 4 centred and at 4 + 8 on the right.
    EXPECT_EQ(runs(*label), (std::vector<Row>{{4, 4, "abc"}, {8, 9, "a"}}));
    label->set_alignment(TextAlign::RIGHT);
    EXPECT_EQ(runs(*label), (std::vector<Row>{{4, 4, "abc"}, {12, 9, "a"}}));
    label->set_lineSpacing(-3.5); // floor of the absolute value
    EXPECT_EQ(label->_lineSpacing, 3);
    EXPECT_EQ(runs(*label)[1].y, 4 + 5 + 3);
}

TEST_F(Labels, BoxOutlineAndShadow)
{
    label->setWidth(30);
    label->set_background(true);
    label->set_text("ab");
    EXPECT_EQ(label->graphics.bounds(), (fw::Rect{0, 0, 30, 5}));
    label->set_padding(2);
    label->set_outline(true);
    EXPECT_EQ(label->graphics.bounds(), (fw::Rect{0, 0, 30 + 4 + 2, 5 + 2 + 4}));
    // Nine outline copies around the text, then the text one pixel in and down.
    const auto r = runs(*label);
    ASSERT_EQ(r.size(), 10u);
    EXPECT_EQ(r[0], (Row{2, 2, "ab"}));
    EXPECT_EQ(r[8], (Row{4, 4, "ab"}));
    EXPECT_EQ(r[9], (Row{3, 3, "ab"}));

    label->set_shadow(true);
    EXPECT_FALSE(label->_outline);
    // The shadow is drawn first, one pixel right and down, so that the text covers it. It adds one
    // pixel to the height of the box and none to the width.
    EXPECT_EQ(runs(*label), (std::vector<Row>{{3, 3, "ab"}, {2, 2, "ab"}}));
    EXPECT_EQ(label->graphics.bounds(), (fw::Rect{0, 0, 34, 5 + 1 + 4}));
    label->set_outline(true);
    EXPECT_FALSE(label->_shadow);

    // Colours go to the entries: outline tinted, text tinted only with useColor.
    label->set_outline(false);
    // With outline and shadow both off, the first entry belongs to the text itself, so its red and
    // green can be read at 5 and 6.
    label->set_color(0xFF0000);
    EXPECT_EQ(label->_drawData[5], 1);
    EXPECT_EQ(label->_drawData[6], 0);
    label->set_useColor(false);
    EXPECT_EQ(label->_drawData[6], 1);
}

TEST_F(Labels, SettersRedrawOnlyOnChange)
{
    label->setWidth(100);
    label->set_text("ab");
    // Emptied by hand, so that data showing up again proves a redraw.
    label->_drawData.clear();
    label->set_text("ab");
    label->set_color(0);
    label->setWidth(100);
    label->set_backgroundColor(0x123456); // background off: no redraw
    EXPECT_TRUE(label->_drawData.empty());
    label->set_color(1);
    EXPECT_FALSE(label->_drawData.empty());

    EXPECT_EQ(label->setWidth(0), 1);
    EXPECT_EQ(label->_fieldWidth, 1);
    EXPECT_EQ(label->set_letterSpacing(-2.7), 2);
    EXPECT_EQ(label->_letterSpacing, 2);
    // This setter hands back the value it was given while the field keeps the absolute value; the
    // width and letter spacing setters return what they stored.
    EXPECT_EQ(label->set_fontScale(-2), -2);
    EXPECT_EQ(label->_fontScale, 2);
    label->setAlpha(0.5);
    EXPECT_EQ(label->getAlpha(), 0.5);
}

TEST_F(Labels, UpperCase)
{
    label->setWidth(200);
    label->set_autoUpperCase(true);
    label->set_text("abc ~x00e9");
    EXPECT_EQ(label->_text, "ABC ~X00E9"); // the escape's "x" too: drawn as plain characters
    EXPECT_EQ(runs(*label)[0].text, "ABC ~X00E9");
    label->set_autoUpperCase(false);
    // Switching the option off does not bring the small letters back, because the stored text
    // itself was changed.
    EXPECT_EQ(label->_text, "ABC ~X00E9");
    label->set_text("abc");
    label->set_autoUpperCase(true);
    EXPECT_EQ(label->_text, "ABC");
}

TEST_F(Labels, ByNameAndWithoutFont)
{
    fw::setField(label, "text", "xy");
    EXPECT_EQ(fw::getField(label, "text").toString(), "xy");
    fw::setField(label, "wordWrap", false);
    EXPECT_FALSE(label->_wordWrap);
    label->destroy();
    label->set_text("zz");
    EXPECT_TRUE(label->_pendingTextChange); // nothing drawn, the redraw stays due
}
