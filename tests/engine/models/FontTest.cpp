// Font resources: loading from the asset cache and the asset scale's
// folder, the fall-back to the default font, scale and letter spacing.

#include <gtest/gtest.h>

#include "../io/GameDataFixture.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/models/Font.h"
#include "framework/rt/Trace.h"

using namespace brisane;

namespace {

std::string descriptor(int glyphHeight)
{
    return R"(<?xml version="1.0"?><font><chars count="1"><char id="65" x="0" y="0" width="4" height=")" +
           std::to_string(glyphHeight) + R"(" xoffset="0" yoffset="0" xadvance="5"/></chars></font>)";
}

class FontTest : public brisane::test::GameDataTest {
protected:
    void SetUp() override
    {
        GameDataTest::SetUp();
        Font::resetStatics();
        Engine::IMG_BASE = "2x";
        Engine::SCALE = 2;
        assets->files[Font::DEFAULT_DESCRIPTOR] = descriptor(7);
        assets->pictures[Font::DEFAULT_IMAGE] = 16;
        assets->pictures["assets/graphics/2x/font-7.png"] = 16;
        Data::get()->resourceAssets->set("7.fnt", descriptor(9));
    }
    void TearDown() override
    {
        Font::resetStatics();
        Engine::IMG_BASE.clear();
        Engine::SCALE = 1;
        GameDataTest::TearDown();
    }
};

} // namespace

TEST_F(FontTest, ListedFontsFallBackToTheDefaultFontWhileUnloaded)
{
    Font listed(7, 0, "Seven", false);
    EXPECT_EQ(listed.getHeight(), 9);
    EXPECT_EQ(listed.fontScale, 1);
    EXPECT_TRUE(Data::get()->resourceAssets->exists("7.png"));

    // Unloaded before the default font exists: no glyphs at all.
    listed.unloadGraphics();
    EXPECT_EQ(listed.font, nullptr);
    EXPECT_EQ(listed.getHeight(), 0);

    Font standard(-1, 0, "", true);
    EXPECT_EQ(Font::defaultFont, standard.font);
    EXPECT_EQ(standard.fontScale, 2); // the asset scale
    listed.loadGraphics();
    listed.unloadGraphics();
    EXPECT_EQ(listed.font, Font::defaultFont);
    EXPECT_EQ(listed.fontScale, 1);
    // The picture leaves the cache, the descriptor stays for the next load.
    EXPECT_FALSE(Data::get()->resourceAssets->exists("7.png"));
    EXPECT_TRUE(Data::get()->resourceAssets->exists("7.fnt"));
    const int reads = assets->pictureReads;
    listed.loadGraphics();
    EXPECT_EQ(listed.getHeight(), 9);
    EXPECT_EQ(assets->pictureReads, reads + 1); // from font-7.png of the asset scale

    // The default font keeps its own glyphs when unloaded, at scale 1.
    auto own = standard.font;
    standard.unloadGraphics();
    EXPECT_EQ(standard.font, own);
    EXPECT_EQ(standard.fontScale, 1);
}

TEST_F(FontTest, LetterSpacingIsTruncatedAndResetByLoading)
{
    Font f(7, 0, "Seven", false);
    const std::pair<double, int> cases[] = {{2.7, 2}, {-1.5, -1}, {0.2, 0}, {1e12, INT32_MAX}};
    for (auto [given, stored] : cases) {
        f.setLetterSpacing(given);
        EXPECT_EQ(f.letterSpacing, stored) << given;
    }
    f.loadGraphics();
    EXPECT_EQ(f.letterSpacing, 0);
    f.setLetterSpacing(3);
    f.unloadGraphics();
    EXPECT_EQ(f.letterSpacing, 0);
}

TEST_F(FontTest, DescriptorsComeFromTheCacheOrTheAssetScaleFolder)
{
    // Not read ahead: read from its path and kept.
    assets->files["assets/graphics/2x/font-8.fnt"] = descriptor(5);
    assets->pictures["assets/graphics/2x/font-8.png"] = 8;
    Font eight(8, 0, "Eight", false);
    EXPECT_EQ(eight.getHeight(), 5);
    EXPECT_TRUE(Data::get()->resourceAssets->get("8.fnt").isString());

    // A descriptor that is not XML is named in a trace; no descriptor at all
    // leaves the font without glyphs.
    Data::get()->resourceAssets->set("9.fnt", "not <xml");
    fw::TraceCapture trace;
    Font nine(9, 0, "Nine", false);
    EXPECT_TRUE(trace.contains("assets/graphics/2x/font-9.fnt: not a font description"));
    EXPECT_EQ(nine.getHeight(), 0);
    Font ten(10, 0, "Ten", false);
    EXPECT_EQ(ten.font, nullptr);
}
