/*
 * Checks how brisane::BitmapFont cuts a sheet into cells by a character set and pastes them into
 * one bitmap for a text. The fixture registers an asset library whose sheet gives each cell its
 * own colour, so cellAt can read back from a rendered pixel which cell landed there. The tests
 * then follow layout from a single line through spacing and alignment to single characters and a
 * sheet that cannot be found. Layout settings persist in the font: setText stores them and
 * set_text renders with the stored values.
 */
#include <gtest/gtest.h>

#include "engine/graphics/BitmapFont.h"
#include "framework/display/BitmapData.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/Trace.h"
#include "framework/system/Assets.h"

using brisane::BitmapFont;

namespace {
// A sheet of 8 x 8 cells, 4 to a row, each filled with a colour of its own: 0xFF000000 + cell number + 1.
struct SheetLibrary : fw::AssetLibrary {
    std::shared_ptr<fw::BitmapData> sheet = [] {
        auto b = std::make_shared<fw::BitmapData>(32, 32, true, 0);
        // Column is i % 4 and row is i / 4, so cell 5 fills the square at (8, 8) with 0xFF000006.
        for (int i = 0; i < 16; ++i) b->fillRect({double(i % 4 * 8), double(i / 4 * 8), 8, 8}, 0xFF000000u + uint32_t(i) + 1);
        return b;
    }();
    bool exists(const std::string& id, std::optional<fw::AssetType> t) const override
    {
        // A lookup without a type matches too; one for a type other than IMAGE does not.
        return id == "sheet.png" && (!t || *t == fw::AssetType::IMAGE);
    }
    std::optional<std::string> getPath(const std::string& id) const override { return id; }
    std::optional<std::vector<uint8_t>> getBytes(const std::string&) const override { return std::nullopt; }
    std::optional<std::string> getText(const std::string&) const override { return std::nullopt; }
    std::shared_ptr<fw::BitmapData> getBitmapData(const std::string& id) const override
    {
        return id == "sheet.png" ? sheet : nullptr;
    }
    std::vector<std::string> list(std::optional<fw::AssetType>) const override { return {"sheet.png"}; }
};

struct GridFont : ::testing::Test {
    // The sheet is requested as plain "sheet.png", so the library has to be in place before a test
    // creates its font.
    void SetUp() override { fw::Assets::registerLibrary("default", std::make_shared<SheetLibrary>()); }
    void TearDown() override { fw::Assets::reset(); }
    // The cell number shown at (x, y), or -1 for an empty pixel.
    static int cellAt(const fw::BitmapData& b, int x, int y)
    {
        // An empty pixel reads 0x0000000F, with alpha 0. Cell 14 is 0xFF00000F, so the alpha keeps
        // the two apart.
        const uint32_t p = b.getPixel32(x, y);
        return p == 0x0000000F ? -1 : int(p - 0xFF000001u);
    }
};
} // namespace

TEST_F(GridFont, CharacterSetsHaveTheirLengths)
{
    // A character's position in its set decides its cell, so one character lost or added would
    // shift the cells of those after it.
    EXPECT_EQ(BitmapFont::TEXT_SET1.size(), 95u);
    EXPECT_EQ(BitmapFont::TEXT_SET2.size(), 59u);
    EXPECT_EQ(BitmapFont::TEXT_SET25.size(), 55u);
    EXPECT_EQ(BitmapFont::TEXT_SET3.size(), 37u);
    EXPECT_EQ(BitmapFont::TEXT_SET4.size(), 37u);
    EXPECT_EQ(BitmapFont::TEXT_SET5.size(), 48u);
    EXPECT_EQ(BitmapFont::TEXT_SET6.size(), 48u);
    EXPECT_EQ(BitmapFont::TEXT_SET7.size(), 48u);
    EXPECT_EQ(BitmapFont::TEXT_SET8.size(), 38u);
    EXPECT_EQ(BitmapFont::TEXT_SET9.size(), 46u);
    EXPECT_EQ(BitmapFont::TEXT_SET10.size(), 26u);
    EXPECT_EQ(BitmapFont::TEXT_SET11.size(), 48u);
}

TEST_F(GridFont, SingleLine)
{
    // Cells: A=0 B=1 C=2 D=3 / E=4 ...; 6 pixels wide from 8-pixel cells with spacing 2 and offset 0.
    auto f = std::make_shared<BitmapFont>("sheet.png", 6, 8, BitmapFont::TEXT_SET10, 4, 2, 0);
    // "E" has index 4, which is column 0 of row 1 with 4 cells to a row. The step between columns
    // is 6 + 2 = 8.
    EXPECT_EQ(f->grabData['E'], (fw::Rect{0, 8, 6, 8}));
    EXPECT_EQ(f->grabData['B'], (fw::Rect{8, 0, 6, 8}));
    f->setText("ab?cd", false, 2);
    EXPECT_EQ(f->get_text(), "AB?CD"); // upper-cased
    ASSERT_TRUE(f->bitmapData);
    EXPECT_EQ(f->bitmapData->width(), 40); // 5 characters of 6 + 2, whatever they are
    EXPECT_EQ(f->bitmapData->height(), 8);
    // "?" has no cell: no gap, and the last cell stays empty.
    EXPECT_EQ(cellAt(*f->bitmapData, 0, 0), 0);
    EXPECT_EQ(cellAt(*f->bitmapData, 8, 0), 1);
    EXPECT_EQ(cellAt(*f->bitmapData, 16, 0), 2);
    EXPECT_EQ(cellAt(*f->bitmapData, 24, 0), 3);
    EXPECT_EQ(cellAt(*f->bitmapData, 32, 0), -1);
    EXPECT_EQ(cellAt(*f->bitmapData, 6, 0), -1); // spacing stays empty

    f->setText("a b", false, 0, 0, BitmapFont::ALIGN_LEFT, true); // lower case allowed: no cells
    EXPECT_EQ(f->get_text(), "a b");
    EXPECT_EQ(f->removeUnsupportedCharacters(), " ");
    // The spacing of 0 from the last setText still holds, so cells are 6 pixels apart: "A" at 0,
    // the blank at 6, "B" at 12.
    f->set_text("A B");
    EXPECT_EQ(cellAt(*f->bitmapData, 6, 0), -1); // a blank is one empty cell
    EXPECT_EQ(cellAt(*f->bitmapData, 12, 0), 1);
}

TEST_F(GridFont, MultiLineAlignment)
{
    auto f = std::make_shared<BitmapFont>("sheet.png", 8, 8, BitmapFont::TEXT_SET10, 4);
    // The longest line is 2 x 8 = 16 pixels wide, so the 8 pixels of "C" start at x 16 - 8 = 8 in
    // the second row.
    f->setText("AB\nC", true, 0, 0, BitmapFont::ALIGN_RIGHT);
    EXPECT_EQ(f->getLongestLine(), 2);
    ASSERT_EQ(f->bitmapData->width(), 16);
    EXPECT_EQ(f->bitmapData->height(), 16);
    EXPECT_EQ(cellAt(*f->bitmapData, 8, 8), 2);
    EXPECT_EQ(cellAt(*f->bitmapData, 0, 8), -1);

    // "A" is centred at (32 - 8) / 2 = 12. The line spacing of 2 puts the second row at y 10 and
    // makes the height 8 + 2 + 8 = 18.
    f->setText("ABCD\nA", true, 0, 2, BitmapFont::ALIGN_CENTER);
    EXPECT_EQ(f->bitmapData->height(), 18);
    EXPECT_EQ(cellAt(*f->bitmapData, 12, 10), 0);

    // Any other alignment keeps the x of the line before.
    f->setText("A\nBB\nC", true, 0, 0, "middle");
    EXPECT_EQ(cellAt(*f->bitmapData, 0, 16), 2);
    f->setText("AB\nC\nD", true, 0, 0, BitmapFont::ALIGN_RIGHT);
    f->align = "other";
    // The text is the same as before, yet the bitmap must be rebuilt: "D" moves from x 8 under
    // right alignment to x 0, with no offset left over from the previous layout.
    f->set_text("AB\nC\nD");
    EXPECT_EQ(cellAt(*f->bitmapData, 0, 16), 3);

    // Writing the field directly skips the upper-casing, so these letters have no cells and are
    // removed. Passing false keeps the line breaks.
    f->_text = "x\nyy\n";
    EXPECT_EQ(f->removeUnsupportedCharacters(false), "\n\n");
    f->_text = "";
    EXPECT_EQ(f->getLongestLine(), 0);
}

TEST_F(GridFont, CharactersAndMissingSheet)
{
    auto f = std::make_shared<BitmapFont>("sheet.png", 8, 8, "AB", 2);
    auto a = f->getCharacter("B");
    EXPECT_EQ(cellAt(*a->bitmapData, 3, 3), 1);
    EXPECT_EQ(cellAt(*f->getCharacter(" ")->bitmapData, 3, 3), -1);
    EXPECT_EQ(cellAt(*f->getCharacter("Z")->bitmapData, 3, 3), -1);

    fw::TraceCapture traces;
    auto lost = std::make_shared<BitmapFont>("missing.png", 8, 8, "AB", 2);
    EXPECT_FALSE(lost->fontSet);
    // The size comes from the character size alone, 2 x 8 = 16, so it does not depend on the
    // sheet.
    lost->set_text("AB"); // sized, nothing pasted
    EXPECT_EQ(lost->bitmapData->width(), 16);
    EXPECT_EQ(cellAt(*lost->bitmapData, 0, 0), -1);

    const fw::Dynamic args[] = {"ab", true};
    fw::callMethod(f, "setText", args); // the omitted alignment is "left"
    EXPECT_EQ(f->align, "left");
    EXPECT_TRUE(f->multiLine);
}
