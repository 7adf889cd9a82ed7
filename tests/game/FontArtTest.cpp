// The content tool's fonts (tools/assetgen/FontArt): what each kind of
// <font> draws for the texts' markup, and the faults it reports.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include <pugixml.hpp>

#include "tools/assetgen/FontArt.h"
#include "tools/assetgen/PixelFont.h"

namespace fs = std::filesystem;

namespace {

using Picture = assetgen::FontArt::Picture;

const fs::path kDefaultFont = fs::path(YORVANE_TEST_DATA).parent_path().parent_path() / "sample/data/assets/graphics";

class FontArtTest : public testing::Test {
protected:
    void SetUp() override
    {
        const std::map<std::string, fs::path> files = {
            {"assets/graphics/default-font.fnt", kDefaultFont / "default-font.fnt"},
            {"assets/graphics/default-font.png", kDefaultFont / "default-font.png"}};
        ASSERT_TRUE(base_.read(files));
    }
    // The glyphs of the font element `xml`; empty when it is refused.
    std::map<int, Picture> glyphs(const char* xml)
    {
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_string(xml));
        std::map<int, Picture> out;
        testing::internal::CaptureStderr();
        if (!assetgen::FontArt::glyphs(doc.first_child(), base_, out)) out.clear();
        error_ = testing::internal::GetCapturedStderr();
        return out;
    }
    static int drawn(const Picture& p)
    {
        int n = 0;
        for (uint32_t c : p.argb) n += c != 0;
        return n;
    }
    assetgen::PixelFont base_;
    std::string error_;
};

constexpr uint32_t kInk = 0xFF102030, kPlate = 0xFFF0F0F0, kRim = 0xFF303030, kOutline = 0xFF000000;

TEST_F(FontArtTest, APlainFontHasEveryCharacterAndDrawsTheMarkupAsTheGameMeansIt)
{
    auto g = glyphs("<font id='9' colour='#102030'/>");
    for (int code = 32; code < 127; ++code) EXPECT_TRUE(g.count(code)) << code;
    ASSERT_TRUE(g.count(165)) << "the tape";
    // Letters in the font's colour, one clear pixel round them.
    EXPECT_EQ(g['a'].h, 9);
    EXPECT_GT(drawn(g['a']), 0);
    for (uint32_t c : g['a'].argb) EXPECT_TRUE(c == 0 || c == kInk);
    for (int y = 0; y < g['a'].h; ++y) EXPECT_EQ(g['a'].at(0, y), 0u);
    // "_" a blank, "(" and ")" nothing, "<" and ">" a blank; the pictures in colours of their own.
    for (int code : {'_', '(', ')', '<', '>'}) EXPECT_EQ(drawn(g[code]), 0) << char(code);
    EXPECT_EQ(g['_'].w, g[' '].w);
    EXPECT_EQ(g['<'].w, g[' '].w);
    for (int code : {int('#'), int('@'), int('&'), 165}) {
        EXPECT_GT(drawn(g[code]), 8) << code;
        EXPECT_EQ(g[code].h, 9) << code;
        for (uint32_t c : g[code].argb) EXPECT_NE(c, kInk) << code;
    }
}

TEST_F(FontArtTest, AnOutlineRimsEveryGlyphAndSizeAndPaddingGrowTheLine)
{
    auto g = glyphs("<font id='9' colour='#102030' outline='#000000' size='2' padding='3'/>");
    const Picture& one = g['1'];
    EXPECT_EQ(one.h, 7 * 2 + 2 + 2 * 3);
    // "1" is three pixels wide: at size 2 six, with the outline's column each side.
    EXPECT_EQ(one.w, 3 * 2 + 2);
    int ink = 0, rim = 0;
    for (int y = 0; y < one.h; ++y)
        for (int x = 0; x < one.w; ++x) {
            const uint32_t c = one.at(x, y);
            ink += c == kInk;
            rim += c == kOutline;
            if (c != kInk) continue;
            // Every pixel next to the ink is ink or the outline.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const uint32_t n = one.at(x + dx, y + dy);
                    EXPECT_TRUE(n == kInk || n == kOutline) << x + dx << ", " << y + dy;
                }
        }
    EXPECT_EQ(ink % 4, 0) << "each pixel of the glyph drawn 2 x 2";
    EXPECT_GT(rim, 0);
    // Nothing above the padding.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < one.w; ++x) EXPECT_EQ(one.at(x, y), 0u);
}

TEST_F(FontArtTest, APlateMakesATextABubbleWithRoundEndsAndATail)
{
    auto g = glyphs("<font id='9' colour='#102030' plate='#F0F0F0' rim='#303030'/>");
    const int h = g['a'].h;
    // Every glyph of a line lies on the plate, rimmed along the top and the bottom.
    for (int code : {'a', '_', '#'}) {
        EXPECT_EQ(g[code].h, h) << char(code);
        for (int x = 0; x < g[code].w; ++x) {
            EXPECT_EQ(g[code].at(x, 0), kRim) << char(code);
            EXPECT_EQ(g[code].at(x, h - 1), kRim) << char(code);
        }
    }
    EXPECT_EQ(g['_'].at(1, h / 2), kPlate);
    // A space lies outside the bubble (a text's leading blanks, the silent " "):
    // as wide as the blank, and clear, so that it leaves no loose piece of plate.
    ASSERT_EQ(g[' '].w, g['_'].w);
    EXPECT_EQ(g[' '].h, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < g[' '].w; ++x) EXPECT_EQ(g[' '].at(x, y), 0u) << x << "," << y;
    // "(" is the left end: clear at its outer corners, rim down its left side; ")" its mirror.
    EXPECT_EQ(g['('].at(0, 0), 0u);
    EXPECT_EQ(g['('].at(0, h / 2), kRim);
    EXPECT_EQ(g['('].at(g['('].w - 1, h / 2), kPlate);
    EXPECT_EQ(g[')'].at(g[')'].w - 1, 0), 0u);
    EXPECT_EQ(g[')'].at(g[')'].w - 1, h / 2), kRim);
    // "<" and ">" hang a tail below the plate, at the left and at the right.
    ASSERT_EQ(g['<'].h, h + 3);
    EXPECT_NE(g['<'].at(0, h + 2), 0u);
    EXPECT_EQ(g['<'].at(g['<'].w - 1, h + 2), 0u);
    EXPECT_NE(g['>'].at(g['>'].w - 1, h + 2), 0u);
    EXPECT_EQ(g['>'].at(0, h + 2), 0u);
    EXPECT_EQ(g['<'].at(2, h - 1), kPlate) << "the tail opens the plate's rim";
}

TEST_F(FontArtTest, GlyphChildrenDrawCharactersAsPictures)
{
    auto g = glyphs("<font id='9' padding='3'><glyph char='Z' picture='panel' width='40' colour='#283048'/>"
                    "<glyph char='C' picture='cat' x='3'/><glyph code='88' picture='blank' width='0'/></font>");
    EXPECT_EQ(g['Z'].w, 40);
    EXPECT_EQ(g['Z'].h, g['0'].h);
    EXPECT_EQ(g['Z'].at(0, 0), 0u) << "a rounded corner";
    EXPECT_EQ(g['Z'].at(20, g['Z'].h / 2), 0xFF283048u);
    EXPECT_EQ(g['C'].w, g['#'].w + 3);
    EXPECT_EQ(drawn(g['X']), 0);
    EXPECT_EQ(g['X'].w, 2);

    for (const char* bad : {"<font id='9'><glyph char='Q' picture='dragon'/></font>",
                            "<font id='9'><glyph char='QQ' picture='cat'/></font>", "<font id='9' size='0'/>",
                            "<font id='9' padding='-1'/>"}) {
        EXPECT_TRUE(glyphs(bad).empty()) << bad;
        EXPECT_NE(error_.find("font 9"), std::string::npos) << bad << ": " << error_;
    }
}

} // namespace
