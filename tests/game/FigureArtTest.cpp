// The creatures' and hazards' own pictures (tools/assetgen/FigureArt) and the
// areas' own tile textures (tools/assetgen/TileArt): a sprite's figure is
// drawn in its frame, one the generator does not know is refused naming the
// sprite; figures a player must tell apart differ; the Tengu block's closed
// and open states read as a wall and as a way through; each kind of place
// draws its ground, stone and backdrop its own way.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "framework/display/BitmapData.h"
#include "tools/assetgen/FigureArt.h"
#include "tools/assetgen/PixelFont.h"
#include "tools/assetgen/SpriteArt.h"
#include "tools/assetgen/TileArt.h"

namespace fs = std::filesystem;

namespace {

const fs::path kDefaultFont = fs::path(YORVANE_TEST_DATA).parent_path().parent_path() / "sample/data/assets/graphics";

fw::BitmapData drawn(const std::string& figure, const std::string& anim, int w = 28, int h = 32)
{
    fw::BitmapData b(w, h, true, 0);
    assetgen::FigureArt::draw(b, 1, 0, 0, w, h, figure, anim, 0, 0xFF30A060u);
    return b;
}

int opaque(const fw::BitmapData& b)
{
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) n += (b.getPixel32(x, y) >> 24) > 0x80;
    return n;
}

int differing(const fw::BitmapData& a, const fw::BitmapData& b, bool mirrored = false)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.getPixel32(x, y) != b.getPixel32(mirrored ? a.width() - 1 - x : x, y);
    return n;
}

TEST(FigureArt, AnUnknownFigureIsRefusedNamingTheSpriteAndAKnownOneIsDrawn)
{
    assetgen::PixelFont font;
    ASSERT_TRUE(font.read({{"assets/graphics/default-font.fnt", kDefaultFont / "default-font.fnt"},
                           {"assets/graphics/default-font.png", kDefaultFont / "default-font.png"}}));
    const fs::path work = fs::temp_directory_path() / ("yorvane-figures-" + std::to_string(::getpid()));
    fs::create_directories(work);
    for (const auto& [figure, written] : {std::pair{"kapa", false}, std::pair{"kappa", true}}) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(("<sprite id='7' width='28' height='32' colour='#30A060' figure='" + std::string(figure) +
                                     "'><anim id='0' name='Walk Left' numframes='2' width='56' height='32' across='2'/></sprite>")
                                        .c_str()));
        std::map<std::string, fs::path> files;
        testing::internal::CaptureStderr();
        const bool ok = assetgen::SpriteArt::write({doc.first_child()}, font, {"1x"}, work, files);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(ok, written) << figure << ": " << err;
        if (!written) {
            EXPECT_NE(err.find("sprite 7"), std::string::npos) << err;
            EXPECT_NE(err.find("kapa"), std::string::npos) << err;
            continue;
        }
        ASSERT_EQ(files.size(), 1u);
        auto sheet = fw::BitmapData::fromFile(files.begin()->second.string());
        ASSERT_TRUE(sheet);
        // Not the flat box: the figure leaves part of its frame clear, and
        // its two walking frames differ (the legs swing).
        EXPECT_LT(opaque(*sheet), 56 * 32 * 85 / 100);
        EXPECT_GT(opaque(*sheet), 56 * 32 / 4);
        int frameDiff = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 28; ++x) frameDiff += sheet->getPixel32(x, y) != sheet->getPixel32(28 + x, y);
        EXPECT_GT(frameDiff, 4);
    }
    fs::remove_all(work);
}

TEST(FigureArt, CreaturesAndHazardsDifferFromEachOtherAndFaceTheirWay)
{
    const std::vector<std::string> creatures = {"kappa", "tanuki", "oni", "one-eye", "ghost", "tengu", "mud", "cat"};
    for (size_t i = 0; i < creatures.size(); ++i)
        for (size_t j = i + 1; j < creatures.size(); ++j)
            EXPECT_GT(differing(drawn(creatures[i], "Idle Right"), drawn(creatures[j], "Idle Right")), 28 * 32 / 8)
                << creatures[i] << " and " << creatures[j] << " look alike";
    // Spikes and thorns in the same 32 x 16 bar are told apart.
    EXPECT_GT(differing(drawn("spikes", "Spikes", 32, 16), drawn("thorns", "Thorns", 32, 16)), 32 * 16 / 6);
    // Facing left is facing right mirrored.
    EXPECT_EQ(differing(drawn("kappa", "Walk Left"), drawn("kappa", "Walk Right"), true), 0);
    EXPECT_GT(differing(drawn("kappa", "Walk Left"), drawn("kappa", "Walk Right")), 20);
    // Hurt, the eyes close: the picture changes.
    EXPECT_GT(differing(drawn("kappa", "Idle Right"), drawn("kappa", "Death Right")), 2);
    // The lava's heat shows nothing over the lava.
    EXPECT_EQ(opaque(drawn("lava-heat", "Heat", 32, 16)), 0);
}

TEST(FigureArt, TheBlockIsAWallWhenUpAndAWayThroughWhenDown)
{
    const fw::BitmapData closed = drawn("gate", "Up", 32, 64), open = drawn("gate", "Down", 32, 64);
    EXPECT_EQ(opaque(closed), 32 * 64);
    EXPECT_LT(opaque(open), 32 * 64 / 10) << "the open block still reads as a wall";
    EXPECT_GT(opaque(open), 0) << "the open block leaves no mark of where it stands";
}

TEST(TileArt, EachKindOfPlaceDrawsItsGroundStoneAndBackdropItsOwnWay)
{
    const std::vector<std::string> styles = {"field", "forest", "shore", "mountain", "volcano", "cave", "house", "temple"};
    const fs::path work = fs::temp_directory_path() / ("yorvane-tilestyles-" + std::to_string(::getpid()));
    std::vector<std::shared_ptr<fw::BitmapData>> sheets;
    for (const std::string& style : styles) {
        pugi::xml_document doc;
        pugi::xml_node t = doc.append_child("tileset");
        t.append_attribute("id") = ("9" + std::to_string(sheets.size())).c_str();
        t.append_attribute("style") = style.c_str();
        assetgen::TileArt::complete(t);
        std::map<std::string, fs::path> files;
        ASSERT_TRUE(assetgen::TileArt::write({t}, {"1x"}, work, files));
        auto sheet = fw::BitmapData::fromFile((work / ("assets/graphics/1x/tileset-" + std::string(t.attribute("id").value()) + ".png")).string());
        ASSERT_TRUE(sheet) << style;
        sheets.push_back(sheet);
    }
    fs::remove_all(work);
    const int side = assetgen::TileArt::SIDE;
    // The tile at (column, row) of the sheet: its differing pixels between two styles.
    const auto tileDiff = [&](size_t a, size_t b, int id) {
        int n = 0;
        const int ox = (id % assetgen::TileArt::ACROSS) * side, oy = (id / assetgen::TileArt::ACROSS) * side;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) n += sheets[a]->getPixel32(ox + x, oy + y) != sheets[b]->getPixel32(ox + x, oy + y);
        return n;
    };
    const int top = assetgen::TileArt::find("top"), ground = assetgen::TileArt::find("ground");
    for (size_t a = 0; a < styles.size(); ++a)
        for (size_t b = a + 1; b < styles.size(); ++b)
            EXPECT_GT(tileDiff(a, b, top) + tileDiff(a, b, ground), side * side / 10)
                << styles[a] << " and " << styles[b] << " draw the same ground";
    // The water and the ledge stay the same tiles whatever the place.
    EXPECT_EQ(tileDiff(0, 5, assetgen::TileArt::find("water")), 0);
    EXPECT_EQ(tileDiff(0, 6, assetgen::TileArt::find("ledge")), 0);
}

} // namespace
