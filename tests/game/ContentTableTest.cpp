// The content table: what it counts on a small scene, and the table in
// content/README.md being the one the content tool prints for the content.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "content/tool/ContentTable.h"
#include "content/tool/GridScene.h"
#include "tools/assetgen/TileArt.h"

namespace fs = std::filesystem;

namespace game_test {

namespace {

std::string readAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ContentTable, CountsPitsCrossingsLedgesHazardsCreaturesAndCollectibles)
{
    // Pits: one open to the bottom, a pool over solid ground, a wider one
    // open to the bottom with a wood block in its middle (two jumps); a drop
    // under a ledge (she stands on the ledge: no pit); a river crossed on a
    // raft (a crossing); one ledge; a bed of three spikes; two kappas.
    const char* text = R"(<content><scene id="5" name="Small" gravx="0" gravy="100">
  <legend tileset="8000">
    <tile char="#" tile="ground"/>
    <tile char="~" tile="water"/>
    <actor char="=" tile="ledge" id="8050" place="top"/>
    <actor char="o" id="3301" place="centre"/>
    <actor char="^" id="2116"/>
    <actor char="k" id="3601"/>
    <actor char="W" id="3572"/>
    <actor char="R" id="6702" place="top">
      <snippets><snip enabled="true" id="1140"><value id="1" val="896"/><value id="2" val="960"/></snip></snippets>
    </actor>
    <actor char="P" aid="0" id="0"/>
  </legend>
  <grid layer="0">
    ..................................
    .......................===........
    .P..o.k^^^.o.........k.o..........
    ###..#####~~#...W...###...##R~~~##
    ###..########.......###...##~~~~##
    ###..########.......###...##~~~~##
  </grid>
  <layers><layer id="0" name="Main" order="0" scrollFactorX="1" scrollFactorY="1" opacity="100" blendMode="normal"/></layers>
</scene></content>)";
    pugi::xml_document source, sets, built;
    ASSERT_TRUE(source.load_string(text));
    sets.load_string(R"(<tileset id="8000" name="Field Tiles"/>)");
    assetgen::TileArt::complete(sets.first_child());
    content::Catalogue catalogue;
    catalogue.tilesets[8000] = sets.first_child();
    catalogue.actorSizes = {{0, {24, 40}},   {3301, {16, 16}}, {8050, {32, 8}}, {2116, {32, 16}},
                            {3601, {24, 32}}, {3572, {32, 32}}, {6702, {64, 16}}};
    pugi::xml_node scene = source.child("content").child("scene");
    pugi::xml_node copy = built.append_copy(scene);
    std::vector<uint8_t> scn;
    int tiles = 0;
    content::GridLayout layout;
    ASSERT_TRUE(content::GridScene::build(copy, scene, "small.xml", pugi::xml_node(), "", catalogue, scn, tiles, &layout));

    const std::map<int, content::ActorKind> kinds = {{2116, {"Spikes", 9, true}},
                                                     {3601, {"Kappa", 3, true, true, 24}},
                                                     {8050, {"One-way Ledge", 1, false}},
                                                     {3572, {"Wood Block", 1, false, true, 32}},
                                                     {6702, {"Raft", 10, false, true, 64}}};
    const content::SceneCounts s = content::ContentTable::count(5, "Small", copy, layout, kinds);
    EXPECT_DOUBLE_EQ(s.screensWide, 34 * 32 / 400.0);
    EXPECT_DOUBLE_EQ(s.screensHigh, 6 * 32 / 220.0);
    EXPECT_EQ(s.pits, 4); // 3-4, the pool 10-11, 13-15 and 17-19 either side of the block
    EXPECT_EQ(s.widestPit, 3);
    EXPECT_EQ(s.crossings, 1); // the river under the raft, 28-31
    EXPECT_EQ(s.widestCrossing, 4);
    EXPECT_EQ(s.ledges, 1);
    EXPECT_EQ(s.hazards, 1);
    EXPECT_EQ(s.creatures, (std::map<std::string, int>{{"Kappa", 2}}));
    EXPECT_EQ(s.coins, 3);
    EXPECT_EQ(s.cats + s.tapes + s.bones + s.checkpoints, 0);

    const std::string table = content::ContentTable::print({s});
    EXPECT_NE(table.find("| 5 | Small | 2.7 x 0.9 | 4 | 3 | 1 (4) | 1 | 1 | 2: Kappa 2 | 3 | 0/0/0 | 0 |"),
              std::string::npos)
        << table;
}

TEST(ContentTable, ReplacesOnlyBetweenItsMarkers)
{
    std::string none = "# A readme\nno table here\n";
    EXPECT_FALSE(content::ContentTable::replace(none, "x"));
    std::string endFirst = std::string(content::ContentTable::END) + "\n" + content::ContentTable::BEGIN + "\n";
    EXPECT_FALSE(content::ContentTable::replace(endFirst, "x"));

    std::string text = std::string("before\n") + content::ContentTable::BEGIN + "\nold rows\n" +
                       content::ContentTable::END + "\nafter\n";
    const std::string table = content::ContentTable::print({});
    ASSERT_TRUE(content::ContentTable::replace(text, table));
    EXPECT_EQ(text, "before\n" + table + "after\n");
    EXPECT_EQ(content::ContentTable::find(text), table);
}

// The build's content tool writes the table it prints beside the game's
// folder; the README must hold that very table.
TEST(ContentTable, TheReadmeHoldsTheTableOfTheCurrentContent)
{
    const std::string made = readAll(fs::path(YORVANE_GAME_DIR).string() + "-table.md");
    ASSERT_FALSE(made.empty()) << "the content tool wrote no table beside " << YORVANE_GAME_DIR;
    const std::string readme = readAll(fs::path(YORVANE_TEST_DATA) / ".." / ".." / "content" / "README.md");
    EXPECT_EQ(content::ContentTable::find(readme), made)
        << "content/README.md's content table is not the one the content tool prints for the content: "
           "regenerate it with `ninja -C build content_table`";
}

} // namespace

} // namespace game_test
