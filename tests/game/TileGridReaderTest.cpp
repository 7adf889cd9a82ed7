// The content tool's grid reader on small scenes: sizes, tiles chosen by
// their neighbours, actors placed by character with their aids, the solid
// outline and the binary tile layer it writes; and the faults it reports
// with the scene file, its line, the grid's row and column.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "content/tool/GridScene.h"
#include "tools/assetgen/TileArt.h"

namespace fs = std::filesystem;

namespace game_test {

namespace {

constexpr const char* kLegend = R"(<legend tileset="8000">
  <tile char="#" tile="ground"/>
  <tile char="/" tile="slope-up"/>
  <tile char="~" tile="water"/>
  <actor char="=" tile="ledge" id="8050" place="top"/>
  <actor char="o" id="3301" place="centre"/>
  <actor char="P" aid="0" id="0"/>
</legend>)";

constexpr const char* kLayer =
    R"(<layers><layer id="3" name="Main" order="0" scrollFactorX="1" scrollFactorY="1" opacity="100" blendMode="normal"/></layers>)";

class TileGridReader : public testing::Test {
protected:
    void SetUp() override
    {
        file_ = fs::temp_directory_path() / ("yorvane-grid-" + std::to_string(::getpid()) + ".xml");
        sets_.load_string(R"(<tileset id="8000" name="Field Tiles"/>)");
        assetgen::TileArt::complete(sets_.first_child());
        catalogue_.tilesets[8000] = sets_.first_child();
        catalogue_.actorSizes = {{0, {24, 40}}, {3301, {16, 16}}, {8050, {32, 8}}};
        catalogue_.actorGroups = {{0, 0}, {3301, 20}, {8050, 1}};
        legend_.load_string(kLegend);
    }
    void TearDown() override { fs::remove(file_); }

    // Builds the scene given by `text` (the inside of its <scene>, whose
    // element gets `attributes` too), written to a file first; what the
    // reader printed on a fault is in `error`.
    bool build(const std::string& text, const std::string& attributes = "")
    {
        {
            std::ofstream out(file_);
            out << "<content>\n<scene id=\"1\" name=\"T\" gravx=\"0\" gravy=\"100\"" << attributes << ">" << text
                << "</scene>\n</content>\n";
        }
        source_.load_file(file_.c_str());
        scene_.reset();
        pugi::xml_node copy = scene_.append_copy(source_.child("content").child("scene"));
        testing::internal::CaptureStderr();
        const bool ok = content::GridScene::build(copy, source_.child("content").child("scene"), file_,
                                                  legend_.first_child(), "legend.xml", catalogue_, scn_, tiles_);
        error = testing::internal::GetCapturedStderr();
        return ok;
    }
    pugi::xml_node scene() { return scene_.first_child(); }
    // The placed actor with this aid.
    pugi::xml_node placed(int aid) { return scene().child("actors").find_child_by_attribute("actor", "aid", std::to_string(aid).c_str()); }
    // The tile IDs of the one layer of the .scn, row-major (-1 empty), read back from its runs.
    std::vector<int> cells()
    {
        auto at = [&](size_t i, int bytes) {
            int v = 0;
            for (int k = 0; k < bytes; ++k) v = v << 8 | scn_[i + size_t(k)];
            return bytes == 2 ? int(int16_t(v)) : v;
        };
        std::vector<int> out;
        const size_t end = 4 + size_t(at(0, 4));
        EXPECT_EQ(at(4, 4), 3) << "the layer ID";
        for (size_t i = 12; i + 8 <= end; i += 8)
            out.insert(out.end(), size_t(at(i + 6, 2)), at(i + 2, 2) < 0 ? -1 : at(i + 4, 2));
        return out;
    }

    std::string error;
    fs::path file_;
    int tiles_ = 0;

private:
    pugi::xml_document sets_, legend_, source_, scene_;
    content::Catalogue catalogue_;
    std::vector<uint8_t> scn_;
};

TEST_F(TileGridReader, MakesTheSizeTilesActorsAndOutlineOfAGrid)
{
    ASSERT_TRUE(build(std::string(R"(
  <legend><actor char="C" aid="7" id="3301" place="top" dx="2"/></legend>
  <grid layer="3">
    ......
    .P.o=C
    ..../#
    ######
  </grid>
  <actors><actor aid="50000" x="0" y="0" z="3" a="0" group="20" id="3301" c="false"/></actors>)") + kLayer))
        << error;
    EXPECT_EQ(scene().attribute("depth").as_int(), 1);
    EXPECT_EQ(scene().attribute("width").as_int(), 192);
    EXPECT_EQ(scene().attribute("height").as_int(), 128);
    EXPECT_FALSE(scene().child("grid"));
    EXPECT_FALSE(scene().child("legend"));

    // Feet on the cell's floor, centred across it; a coin in the cell's
    // middle; the ledge along the cell's top; the scene's own 'C' nudged right.
    struct Want {
        int aid, type, x, y, group;
    } wants[] = {{0, 0, 36, 24, 0}, {50001, 3301, 104, 40, 20}, {50002, 8050, 128, 32, 1}, {7, 3301, 170, 32, 20}};
    for (const Want& w : wants) {
        pugi::xml_node a = placed(w.aid);
        ASSERT_TRUE(a) << "aid " << w.aid;
        EXPECT_EQ(a.attribute("id").as_int(), w.type) << w.aid;
        EXPECT_EQ(a.attribute("x").as_int(), w.x) << w.aid;
        EXPECT_EQ(a.attribute("y").as_int(), w.y) << w.aid;
        EXPECT_EQ(a.attribute("z").as_int(), 3) << w.aid;
        EXPECT_EQ(a.attribute("group").as_int(), w.group) << w.aid;
    }
    EXPECT_EQ(std::distance(scene().child("actors").begin(), scene().child("actors").end()), 5);

    // Ground under open air shows its top, ground under ground its inside;
    // the ledge and the slope are tiles of their own.
    const int _ = -1, top = 4, inside = 0, ledge = 11, slope = 8;
    EXPECT_THAT(cells(), testing::ElementsAre(_, _, _, _, _, _,             //
                                              _, _, _, _, ledge, _,         //
                                              _, _, _, _, slope, top,       //
                                              top, top, top, top, inside, inside));
    EXPECT_EQ(tiles_, 9);

    // One outline round the ground and up the slope, its straight runs merged.
    ASSERT_EQ(std::distance(scene().child("terrain").begin(), scene().child("terrain").end()), 1);
    pugi::xml_node w = scene().child("terrain").child("wireframe");
    EXPECT_EQ(w.attribute("x").as_int(), 0);
    EXPECT_EQ(w.attribute("y").as_int(), 64);
    EXPECT_STREQ(w.attribute("pts").value(), "6,0,32,128,32,160,0,192,0,192,64,0,64");
}

TEST_F(TileGridReader, AGentleSlopeRisesHalfACellAPerCellAndMeetsAFullSideHalfway)
{
    // A gentle mound, then a gentle rise against a block: the rise's low
    // half meets the block's side halfway up, which leaves the side's upper
    // half in the outline.
    ASSERT_TRUE(build(std::string(R"grid(
  <legend>
    <tile char="(" tile="gentle-up-low"/>
    <tile char="[" tile="gentle-up-high"/>
    <tile char="]" tile="gentle-down-high"/>
    <tile char=")" tile="gentle-down-low"/>
  </legend>
  <grid layer="3">
    ......
    ([])(#
    ######
  </grid>)grid") + kLayer))
        << error;
    // The ground under a slope shows no grass, as under any solid tile.
    const int _ = -1, top = 4, inside = 0, upLow = 20, upHigh = 21, downHigh = 22, downLow = 23;
    EXPECT_THAT(cells(), testing::ElementsAre(_, _, _, _, _, _,                           //
                                              upLow, upHigh, downHigh, downLow, upLow, top, //
                                              inside, inside, inside, inside, inside, inside));
    ASSERT_EQ(std::distance(scene().child("terrain").begin(), scene().child("terrain").end()), 1);
    pugi::xml_node w = scene().child("terrain").child("wireframe");
    EXPECT_EQ(w.attribute("x").as_int(), 0);
    EXPECT_EQ(w.attribute("y").as_int(), 32);
    EXPECT_STREQ(w.attribute("pts").value(), "8,0,32,64,0,128,32,160,16,160,0,192,0,192,64,0,64");
}

TEST_F(TileGridReader, GroundShowsItsOpenSidesWaterItsSurfaceAndCornersKeepOutlinesApart)
{
    ASSERT_TRUE(build(std::string(R"(
  <grid layer="3">
    #...
    .#.~
    ...~
  </grid>)") + kLayer))
        << error;
    const int _ = -1, groundRight = 2, topSides = 7, waterTop = 13, water = 12;
    // The grid's edge counts as closed: the corner block has no rim on the
    // left and no grass on top.
    EXPECT_THAT(cells(), testing::ElementsAre(groundRight, _, _, _, _, topSides, _, waterTop, _, _, _, water));
    EXPECT_EQ(std::distance(scene().child("terrain").begin(), scene().child("terrain").end()), 2)
        << "two blocks touching at a corner are two outlines";
}

TEST_F(TileGridReader, KindsTakeTheirListedAidsInReadingOrder)
{
    ASSERT_TRUE(build(std::string(R"(
  <legend><actor char="c" id="3301" aids="1003-1004,1010"/></legend>
  <grid layer="3">
    c.c
    .c.
  </grid>)") + kLayer))
        << error;
    EXPECT_EQ(placed(1003).attribute("x").as_int(), 8);
    EXPECT_EQ(placed(1004).attribute("x").as_int(), 72);
    EXPECT_EQ(placed(1010).attribute("x").as_int(), 40);
}

TEST_F(TileGridReader, ARoomSealedInTheGroundKeepsItsActorsAndIsOutlinedInside)
{
    ASSERT_TRUE(build(std::string(R"(
  <grid layer="3">
    ######
    #o...#
    #...P#
    ######
  </grid>)") + kLayer))
        << error;
    EXPECT_EQ(placed(0).attribute("x").as_int(), 132);
    EXPECT_EQ(placed(0).attribute("y").as_int(), 56);
    EXPECT_EQ(placed(50000).attribute("x").as_int(), 40);
    EXPECT_EQ(placed(50000).attribute("y").as_int(), 40);
    // The ground round the room, and the room's own outline, the other way round.
    std::vector<std::string> outlines;
    for (pugi::xml_node w : scene().child("terrain").children("wireframe"))
        outlines.push_back(std::string(w.attribute("x").value()) + "," + w.attribute("y").value() + ": " +
                           w.attribute("pts").value());
    EXPECT_THAT(outlines, testing::ElementsAre("0,0: 4,0,0,192,0,192,128,0,128", "32,32: 4,0,0,0,64,128,64,128,0"));
}

TEST_F(TileGridReader, APlacedActorIsInItsTypesGroupAndADifferentLegendGroupIsReported)
{
    // The engine keeps a placed actor in its type's group (coins: 20), so a
    // legend's own group would only mislead: it is reported, not written.
    ASSERT_TRUE(build(std::string(R"(
  <legend><actor char="m" id="3301" group="7"/><actor char="n" id="3301" group="20"/></legend>
  <grid layer="3">
    mn
  </grid>)") + kLayer))
        << error;
    EXPECT_EQ(placed(50000).attribute("group").as_int(), 20);
    EXPECT_EQ(placed(50001).attribute("group").as_int(), 20);
    EXPECT_THAT(error, testing::HasSubstr(file_.string() + ": warning: <actor char=\"m\" id=\"3301\"> gives "
                                                           "group=\"7\", but a placed actor is always in its type's group (20)"));
    EXPECT_THAT(error, testing::Not(testing::HasSubstr("char=\"n\""))) << "the type's own group is no fault";
}

TEST_F(TileGridReader, FaultsNameTheSceneFileItsLineAndTheCell)
{
    const std::string grid = "\n  <grid layer=\"3\">\n    ....\n    .P..\n    ####\n  </grid>";
    struct Case {
        const char* what;
        std::string text, attributes, says;
    } cases[] = {
        {"an unknown character", "\n  <grid layer=\"3\">\n    ....\n    .PQ.\n    ####\n  </grid>" + std::string(kLayer), "",
         "line 5 (grid of layer 3, row 2, column 3): 'Q' is not in the legend"},
        {"a space", "\n  <grid layer=\"3\">\n    ....\n    .P .\n    ####\n  </grid>" + std::string(kLayer), "",
         "column 3): ' ' (a space) is not in the legend (an empty cell is '.')"},
        {"ragged rows", "\n  <grid layer=\"3\">\n    ....\n    .P.\n    ####\n  </grid>" + std::string(kLayer), "",
         "line 5 (grid of layer 3, row 2) has 3 characters, row 1 has 4"},
        {"no layer element", grid, "", "the grid of layer 3 has no <layer id=\"3\"> in the scene's <layers>"},
        {"two grids of a layer", grid + grid + kLayer, "", "two grids of layer 3"},
        {"the named actor twice", "\n  <grid layer=\"3\">\n    .P..\n    .P..\n    ####\n  </grid>" + std::string(kLayer), "",
         "(grid of layer 3, row 2, column 2): 'P' is the one actor 0, already placed at line 4 (grid of layer 3, row 1, "
         "column 2)"},
        {"an aid clash",
         grid + kLayer + "<actors><actor aid=\"0\" x=\"0\" y=\"0\" z=\"3\" a=\"0\" group=\"0\" id=\"0\" c=\"false\"/></actors>",
         "", "actor aid 0 is given twice: by an <actor> element and by 'P' at line 5"},
        {"a named actor of the scene's legend not placed",
         "<legend><actor char=\"G\" aid=\"40\" id=\"3301\"/></legend>" + grid + kLayer, "",
         "the legend's 'G' (actor 40) is placed in no grid"},
        {"too many aids",
         "<legend><actor char=\"c\" id=\"3301\" aids=\"1-3\"/></legend>\n  <grid layer=\"3\">\n    c.c.\n  </grid>" +
             std::string(kLayer),
         "", "the legend's 'c' gives 3 aids but is placed 2 times"},
        {"a size the rows disagree with", grid + kLayer, " width=\"100\"",
         "the scene gives width=\"100\" but its grids make it 128"},
        {"an unknown tile",
         "<legend><tile char=\"L\" tile=\"lavaa\"/></legend>\n  <grid layer=\"3\">\n    L\n  </grid>" + std::string(kLayer), "",
         "'L' names the tile \"lavaa\", which tileset 8000 does not have"},
        {"grids of two sizes",
         grid + "\n  <grid layer=\"4\">\n    ...\n  </grid>" +
             "<layers><layer id=\"3\" name=\"A\" order=\"0\" scrollFactorX=\"1\" scrollFactorY=\"1\" opacity=\"100\" "
             "blendMode=\"normal\"/><layer id=\"4\" name=\"B\" order=\"1\" scrollFactorX=\"1\" scrollFactorY=\"1\" "
             "opacity=\"100\" blendMode=\"normal\"/></layers>",
         "", "the grid of layer 4 is 3 x 1 cells, the grid of layer 3 4 x 3"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(build(c.text, c.attributes)) << c.what;
        EXPECT_THAT(error, testing::HasSubstr(file_.string() + ": ")) << c.what;
        EXPECT_THAT(error, testing::HasSubstr(c.says)) << c.what;
    }
}

// Where the player can go: a placement that no walk, jump, fall or door from
// her start reaches is refused with the scene, the character and the cell;
// one she reaches is kept.
TEST_F(TileGridReader, APlacementOutOfThePlayersReachIsRefusedAndOneInReachKept)
{
    const struct Case {
        const char* what;
        const char* grid;
        bool reached;
    } cases[] = {
        {"a coin in a room sealed in the rock beside her", R"(
    ##########
    #......###
    #.P....#o#
    ##########)", false},
        {"the same room with its wall opened", R"(
    ##########
    #......###
    #.P.....o#
    ##########)", true},
        {"a coin on a ledge three cells above the ground (a full jump)", R"(
    ##########
    #........#
    #......o.#
    #....====#
    #........#
    #.P......#
    ##########)", true},
        {"a coin on a shelf four cells above the ground", R"(
    ##########
    #......o.#
    #....#####
    #....#####
    #....#####
    #.P..#####
    ##########)", false},
        {"a coin past a pit of eight cells, at her height", R"(
    ################
    #..............#
    #..............#
    #..............#
    #.P..........o.#
    ###........#####
    ###........#####)", true},
        {"a coin past a pit of fourteen cells", R"(
    ######################
    #....................#
    #....................#
    #....................#
    #.P................o.#
    ###..............#####
    ###..............#####)", false},
        {"a coin at the bottom of a pit she falls into", R"(
    ############
    #.P........#
    ####......##
    ####.....o##
    ############)", true},
        {"a coin over one-way ledges she jumps up through", R"(
    ##########
    #.o......#
    #........#
    #====#####
    #........#
    #.....P..#
    ##########)", true},
        {"the same coin over solid ground", R"(
    ##########
    #.o......#
    #........#
    ##########
    #........#
    #.....P..#
    ##########)", false},
    };
    for (const Case& c : cases) {
        const bool built = build(std::string("\n  <grid layer=\"3\">") + c.grid + "\n  </grid>" + kLayer);
        EXPECT_EQ(built, c.reached) << c.what << "\n" << error;
        if (!c.reached) {
            EXPECT_THAT(error, testing::HasSubstr("scene 1 \"T\": 1 placement is out of the player's reach")) << c.what;
        }
    }

    // The refusal names the file, the line, the grid's row and column and the
    // entry; a hand-written <actor> is refused by the cell its position falls in.
    EXPECT_FALSE(build(std::string(R"(
  <grid layer="3">
    ########
    #.P.#o.#
    ########
  </grid>
  <actors><actor aid="9" x="200" y="40" z="3" a="0" group="20" id="3301" c="false"/></actors>)") + kLayer));
    EXPECT_THAT(error, testing::HasSubstr(file_.string() + ": scene 1 \"T\": 2 placements are out of the player's reach"));
    EXPECT_THAT(error, testing::HasSubstr("line 5 (grid of layer 3, row 2, column 6): 'o' (actor type 3301, aid 50000)"));
    EXPECT_THAT(error, testing::HasSubstr("line 8: <actor aid=\"9\" id=\"3301\"> at 200, 40 (row 2, column 7)"));
    EXPECT_THAT(error, testing::HasSubstr("reach=\"none\""));
}

// What stands apart on purpose says so (reach="none"), and a door carries
// her into a room no walk leads to.
TEST_F(TileGridReader, WhatStandsApartSaysSoAndADoorLeadsOn)
{
    ASSERT_TRUE(build(std::string(R"(
  <legend><actor char="c" id="3301" reach="none"/></legend>
  <grid layer="3">
    ##########
    #.P.#c..##
    ##########
  </grid>
  <actors><actor aid="9" x="200" y="40" z="3" a="0" group="20" id="3301" c="false" reach="none"/></actors>)") + kLayer))
        << error;
    EXPECT_FALSE(placed(9).attribute("reach")) << "the mark stays in the content's source";
    EXPECT_FALSE(build(std::string(R"(
  <legend><actor char="c" id="3301" reach="far"/></legend>
  <grid layer="3">
    .Pc
  </grid>)") + kLayer));
    EXPECT_THAT(error, testing::HasSubstr("reach is \"none\""));

    // "Enter Door" (869) puts her at the position it gives, in the closed room on the right.
    const std::string room = R"(
  <grid layer="3">
    ##########
    #.P.#..o.#
    ##########
  </grid>)";
    EXPECT_FALSE(build(room + kLayer));
    ASSERT_TRUE(build(room + R"(
  <actors><actor aid="9" x="96" y="32" z="3" a="0" group="2" id="3301" c="true">
    <snippets><snip enabled="true" id="869"><value id="1" val="0"/><value id="3" val="176"/><value id="4" val="24"/></snip></snippets>
  </actor></actors>)" + kLayer))
        << error;
}

} // namespace

} // namespace game_test
