#include <gtest/gtest.h>

#include <box2d/b2_polygon_shape.h>

#include <algorithm>

#include "../io/GameDataFixture.h"
#include "engine/models/Atlas.h"
#include "engine/models/Scene.h"
#include "engine/models/scene/AutotileFormat.h"
#include "framework/rt/Trace.h"

using namespace brisane;
using brisane::test::gameXml;

namespace {

class GameModelTest : public brisane::test::GameDataTest {};

// A group without a list yields {-99}, so a missing list fails a comparison visibly instead of
// dereferencing null.
std::vector<int> listOf(const GameModel& m, int g)
{
    const std::vector<int>* l = m.collidesWith(g);
    return l ? *l : std::vector<int>{-99};
}

} // namespace

TEST_F(GameModelTest, NoGroupsGiveTheBuiltInGroupsAndAFalseMap)
{
    auto m = useModel(gameXml());
    std::vector<std::pair<int, std::string>> groups;
    for (const GroupDef& g : m->groups) groups.emplace_back(g.ID, g.name);
    EXPECT_EQ(groups, (std::vector<std::pair<int, std::string>>{
                          {-2, "Regions"}, {0, "Players"}, {1, "Terrain"}, {2, "Doodads"}, {3, "Actors"}}));
    // The table is indexed by group ID, so its side is the highest ID plus one: 3 + 1 = 4.
    // Regions, at -2, has no row.
    ASSERT_EQ(GameModel::collisionMap.size(), 4u);
    for (const auto& row : GameModel::collisionMap) EXPECT_EQ(row, std::vector<bool>(4, false));
    EXPECT_TRUE(m->groupsCollidesWith.empty());
    EXPECT_EQ(m->defaultSceneID, 0);
}

TEST_F(GameModelTest, CollisionPairsFillTheMapAndTheLists)
{
    auto m = useModel(gameXml("", R"(<g id="4" name="A"/><g id="9" name="B"/><g id="5" name="C"/>)",
                              R"(<c g1="4" g2="9"/><c g1="5" g2="5"/>)"));
    // The highest ID, 9, sets the size, not the number of groups.
    ASSERT_EQ(GameModel::collisionMap.size(), 10u);
    for (int a = 0; a < 10; ++a) {
        ASSERT_EQ(GameModel::collisionMap[size_t(a)].size(), 10u);
        for (int b = 0; b < 10; ++b) {
            bool expected = (a == 4 && b == 9) || (a == 9 && b == 4) || (a == 5 && b == 5);
            EXPECT_EQ(GameModel::collides(a, b), expected) << a << "," << b;
        }
    }
    EXPECT_EQ(listOf(*m, 4), std::vector<int>{9});
    EXPECT_EQ(listOf(*m, 9), std::vector<int>{4});
    // A pair is entered once from each side, so a group paired with itself appears twice in its
    // own list.
    EXPECT_EQ(listOf(*m, 5), (std::vector<int>{5, 5}));
    EXPECT_EQ(m->collidesWith(0), nullptr);
    // IDs outside the table, negative or too large, answer false.
    EXPECT_FALSE(GameModel::collides(-2, 4));
    EXPECT_FALSE(GameModel::collides(4, 1000));
}

TEST_F(GameModelTest, PairsOutsideTheTableAreIgnoredWithATrace)
{
    fw::TraceCapture trace;
    // The highest ID is 4, so valid indexes are 0 to 4. The pairs 4, 12 and -2, 0 each fall
    // outside and leave a trace; 0, 1 is accepted.
    auto m = useModel(gameXml("", R"(<g id="4" name="A"/>)", R"(<c g1="4" g2="12"/><c g1="-2" g2="0"/><c g1="0" g2="1"/>)"));
    EXPECT_EQ(trace.lines().size(), 2u);
    EXPECT_TRUE(trace.contains("collision pair 4, 12"));
    EXPECT_EQ(GameModel::collisionMap.size(), 5u);
    EXPECT_TRUE(GameModel::collides(0, 1));
    EXPECT_EQ(m->collidesWith(12), nullptr);
    EXPECT_EQ(m->collidesWith(-2), nullptr);
    // All three pairs are still recorded here, including the two that reached neither the map nor
    // the lists.
    EXPECT_EQ(m->collisionGroups.size(), 3u);
}

TEST_F(GameModelTest, WithoutPhysicsEveryGroupMeetsTheRegions)
{
    Engine::NO_PHYSICS = true;
    fw::TraceCapture trace;
    auto m = useModel(gameXml("", "", R"(<c g1="0" g2="1"/>)"));
    EXPECT_TRUE(trace.lines().empty());
    EXPECT_TRUE(GameModel::collides(0, 1));
    EXPECT_EQ(listOf(*m, 0), (std::vector<int>{1, -2}));
    // Regions is paired with each of the five groups, itself included, hence the double -2 at the
    // front.
    EXPECT_EQ(listOf(*m, -2), (std::vector<int>{-2, -2, 0, 1, 2, 3}));
    int set = 0;
    for (const auto& row : GameModel::collisionMap) set += int(std::count(row.begin(), row.end(), true));
    EXPECT_EQ(set, 2); // the region pairs reach the lists only
    // One pair from the description plus five added for the regions.
    EXPECT_EQ(m->collisionGroups.size(), 6u);
}

TEST_F(GameModelTest, HugeGroupIdsAreRefused)
{
    fw::TraceCapture trace;
    // A table sized by this ID would need two billion rows, so the group is dropped. The five
    // built-in groups and Fine remain, and 7 sets the table's side to 8.
    auto m = useModel(gameXml("", R"(<g id="2000000000" name="Huge"/><g id="7" name="Fine"/>)"));
    EXPECT_TRUE(trace.contains("group skipped"));
    EXPECT_EQ(m->groups.size(), 6u);
    EXPECT_EQ(GameModel::collisionMap.size(), 8u);
}

TEST_F(GameModelTest, AtlasMemberLists)
{
    // A member counts only once a comma closes it: "3,8" loses the 8 and "5" gives nothing. An
    // empty entry between commas reads as 0.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"3,8,", {3, 8}}, {"3,8", {3}}, {"", {}}, {"3,,8,", {3, 0, 8}}, {"5", {}}, {"4, ", {4}}, {",", {0}}};
    for (const auto& [members, expected] : cases) {
        GameModel::reset();
        auto m = useModel(gameXml(std::string(R"(<a id="1" name="A" allScenes="true" members=")") + members + "\"/>"));
        EXPECT_EQ(m->atlases.at(1)->members, expected) << members;
    }
}

TEST_F(GameModelTest, AtlasFlagsAndTheOlderStartAttribute)
{
    // Atlas 2 has no allScenes, so start decides. ID 3 appears twice and the later entry wins; its
    // allScenes="false" takes precedence over start="true".
    auto m = useModel(gameXml(R"(<a id="1" name="A" allScenes="true" members=""/>)"
                              R"(<a id="2" name="B" start="true" members=""/><a id="3" name="C" start="yes" members=""/>)"
                              R"(<a id="3" name="D" allScenes="false" start="true" members=""/>)"));
    EXPECT_TRUE(m->atlases.at(1)->active);
    EXPECT_TRUE(m->atlases.at(2)->allScenes);
    EXPECT_EQ(m->atlases.at(3)->name, "D");
    EXPECT_FALSE(m->atlases.at(3)->active);
    GameModel::reset();
    std::string error = errorOf([] { useModel(gameXml(R"(<a id="1" name="A" members=""/>)")); });
    EXPECT_EQ(error, "a is missing attribute start");
}

TEST_F(GameModelTest, AutotileFlagRangesAndVariantNumbering)
{
    fw::TraceCapture trace;
    auto m = useModel(gameXml("", "", "", R"(<autotileFormats><f name="F" id="2" across="2" down="3">
        <c corners="0,0 1,0 0,1 1,1" flag="0-254"/>
        <c corners="2,2 3,2 2,3 3,3" flag="255"/>
      </f><f name="G" id="3" across="1" down="1">
        <c corners="0,0 1,0 0,1 1,1" flag="0-2,15,-4,300,250-100000"/>
        <c corners="1" flag="3"/>
      </f></autotileFormats>)"));
    const AutotileFormat& f = *m->autotileFormats.at(2);
    // The ranges 0-254 and 255 cover all the flags, so no extra variant is added to the two
    // layouts.
    EXPECT_EQ(f.autotileArrayLength, 2);
    EXPECT_EQ(f.defaultAnimationIndex, 1);
    EXPECT_EQ(f.animIndex[0], 0);
    EXPECT_EQ(f.animIndex[254], 0);
    EXPECT_EQ(f.animCorners[1]->tl.x, 2);
    EXPECT_EQ(f.animCorners[0]->toString(), "TL: (x=0, y=0), TR: (x=1, y=0), BL: (x=0, y=1), BR: (x=1, y=1)");

    // Flag sets 0-4 ("-4" reads as the range 0 to 4), 15 and 250-255 share a
    // layout; the rest have none, which counts as one more variant.
    const AutotileFormat& g = *m->autotileFormats.at(3);
    EXPECT_EQ(g.autotileArrayLength, 2);
    // Flag 3 gets its layout from "-4", not from the second entry, whose corner list is too short.
    // The range 250-100000 is cut at 255.
    for (int flag : {0, 1, 2, 3, 4, 15, 250, 255}) EXPECT_EQ(g.animIndex[size_t(flag)], 0) << flag;
    for (int flag : {5, 14, 16, 249}) EXPECT_EQ(g.animIndex[size_t(flag)], 1) << flag;
    EXPECT_EQ(g.animCorners[1], nullptr);
    EXPECT_EQ(trace.lines().size(), 3u); // 300, 100000 and the short corner list
}

TEST_F(GameModelTest, GameAttributesByTag)
{
    fw::TraceCapture trace;
    auto m = useModel(gameXml("", "", "", R"(<attributes>
        <number name="n" value="2.5"/><Number name="skipped" value="1"/><text name="t" value="hi"/>
        <bool name="b" value="true"/><boolean name="B" value="True"/><unknown name="u"/>
        <list name="l"><i order="2" value="c"/><i order="0" value="a"/><i order="-1" value="x"/>
          <i order="99999999" value="far"/></list>
        <map name="m"><i key="k" value="1"/></map></attributes>)"));
    const fw::StringMap& a = *m->gameAttributes;
    // Six of the eight entries are kept: tags are case-sensitive, so Number is skipped, and the
    // unknown tag is too.
    EXPECT_EQ(a.size(), 6u);
    EXPECT_EQ(a.get("n").asFloat(), 2.5);
    EXPECT_FALSE(a.exists("skipped"));
    EXPECT_EQ(a.get("t").asString(), "hi");
    EXPECT_TRUE(a.get("b").asBool());
    // Only the lower-case spelling "true" counts as true.
    EXPECT_FALSE(a.get("B").asBool());
    // Items are placed by their order value, so the unfilled position 1 becomes null. The negative
    // order is dropped, and the huge one is refused with a trace instead of stretching the list.
    EXPECT_EQ(a.get("l").toString(), "[a,null,c]");
    EXPECT_EQ(a.get("m").asStringMap()->get("k").asString(), "1");
    EXPECT_TRUE(trace.contains("order 99999999"));
}

TEST_F(GameModelTest, TileShapesAreScaledWoundAndChecked)
{
    fw::TraceCapture trace;
    // Only shape 1 is usable. Shape 2 has a coordinate that is not a number, the points of shape 3
    // lie on one line, and shape 4 has nine points where Box2D allows eight by default.
    auto m = useModel(gameXml("", "", "", R"(<collisions><s id="1" pts="0,0#10,0#10,10"/>
        <s id="2" pts="0,0#10,0#x,10"/><s id="3" pts="0,0#5,0#10,0"/><s id="4" pts="0,0#1,0#1,1#0,1#0,0.5#0,0.3#0,0.2#0,0.1#0,0.05"/>
        </collisions>)"));
    ASSERT_EQ(m->shapes.size(), 1u);
    const b2PolygonShape& p = *m->shapes.at(1);
    ASSERT_EQ(p.m_count, 3);
    std::vector<std::pair<float, float>> got;
    for (int i = 0; i < 3; ++i) got.emplace_back(p.m_vertices[i].x, p.m_vertices[i].y);
    // Box2D builds a hull and may reorder the vertices, so they are sorted before comparison.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::pair<float, float>>{{0, 0}, {31, 0}, {31, 31}}));
    EXPECT_EQ(trace.lines().size(), 3u);
}

TEST_F(GameModelTest, RootAttributesAndRequiredElements)
{
    auto m = useModel(gameXml("", "", "", "", R"(defaultSceneID="7")"));
    EXPECT_EQ(m->name, "T");
    EXPECT_EQ(m->width, 400);
    EXPECT_EQ(m->scale, 1);
    EXPECT_EQ(m->defaultSceneID, 7);
    EXPECT_EQ(errorOf([] { useModel(R"(<game name="T" width="1" height="1" awidth="1" aheight="1"/>)"); }),
              "game is missing attribute scale");
    EXPECT_EQ(errorOf([] { useModel(R"(<game name="T" width="1" height="1" awidth="1" aheight="1" scale="1"/>)"); }),
              "game is missing element collisions");
}

TEST_F(GameModelTest, ScenesComeFromTheSceneList)
{
    assets->files[Data::SCENE_FILE] = R"(<scenes><s id="3" name="A"/><s id="5" name="B"/><s id="3" name="C"/></scenes>)";
    auto m = GameModel::get();
    // Getting the model does not load the scenes; loadScenes is a separate step.
    EXPECT_TRUE(m->scenes.empty());
    m->loadScenes();
    // Three entries but two IDs: the second scene 3 replaces the first.
    ASSERT_EQ(m->scenes.size(), 2u);
    EXPECT_EQ(m->scenes.at(3)->name, "C");
    EXPECT_EQ(m->scenes.at(3)->getID(), 3);
    EXPECT_TRUE(m->scenes.at(5)->actors.empty());
    EXPECT_FALSE(Data::get()->sceneListXML);
    EXPECT_EQ(Data::get()->scenesXML, nullptr);
    EXPECT_FALSE(Data::get()->gameXML);
    m->loadScenes(); // the list is read once
    EXPECT_EQ(m->scenes.size(), 2u);
}

TEST_F(GameModelTest, FaultsNameTheirFile)
{
    assets->files[Data::GAME_FILE] = R"(<game name="T"/>)";
    EXPECT_EQ(errorOf([] { GameModel::get(); }), "assets/data/game.xml: game is missing attribute width");
    // A failed load must not leave a half-built model behind as the instance.
    EXPECT_EQ(GameModel::instance, nullptr);
    GameModel::reset();
    // Model and data are both cleared before the files are swapped, so the second fault comes from
    // the new texts.
    Data::reset();
    assets->files[Data::GAME_FILE] = brisane::test::kGameXml;
    assets->files[Data::SCENE_FILE] = R"(<scenes><s id="3"/></scenes>)";
    EXPECT_EQ(errorOf([] { GameModel::get()->loadScenes(); }), "assets/data/scenes.xml: s is missing attribute name");
}
