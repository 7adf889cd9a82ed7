// The content tool's atlas plan on a small content set: each picture goes to
// the atlases of the areas whose scenes draw it (placed, created by the
// scripts, a layer's background, a tileset of the tile layers), the widely
// drawn ones to "Always"; and a scene that draws a picture none of its
// atlases holds, or a scene in no area, is refused with its file.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "content/tool/AtlasPlan.h"
#include "tools/assetgen/TileLayers.h"

namespace game_test {

namespace {

using content::AtlasPlan;

constexpr const char* kResources = R"(<r>
  <sprite id="10" name="Player"/>  <actor id="110" name="Player" sprite="10"/>
  <sprite id="11" name="Fox"/>     <actor id="111" name="Fox" sprite="11"/>
  <sprite id="12" name="Bat"/>     <actor id="112" name="Bat" sprite="12"/>
  <sprite id="13" name="Spark"/>   <actor id="113" name="Spark" sprite="13"/>
  <sprite id="14" name="Unused"/>
  <background id="20" name="Forest Sky"/>
  <tileset id="30" name="Cave Tiles"/>
  <font id="40" name="Font"/>
  <sound id="50" name="Jump"/>
</r>)";

constexpr const char* kAreas = R"(<c>
  <atlas id="3" name="Forests" scenes="9"/>
  <atlas id="5" name="Caves" scenes="29"/>
  <atlas id="2" name="Fields" scenes="1"/>
  <atlas id="6" name="Mountains" scenes="6"/>
  <atlas id="14" name="Tests" scenes="3000"/>
  <scripted scene="29" types="113"/>
</c>)";

struct Fixture {
    pugi::xml_document resources, areas, game;
    std::map<int, pugi::xml_document> scenes;
    std::vector<uint8_t> caveTiles;
    AtlasPlan plan;

    Fixture()
    {
        resources.load_string(kResources);
        for (pugi::xml_node r : resources.first_child().children()) r.append_attribute("atlasID") = 0;
        areas.load_string(kAreas);
        for (pugi::xml_node e : areas.first_child().children()) EXPECT_TRUE(plan.take("areas.xml", e));
        game.append_child("atlases");
        // The player in four areas; the bat in two; the fox and the sky in the forest only.
        scene(9, R"(<actor id="110"/><actor id="111"/><actor id="112"/>)",
              R"(<background id="2" rid="20"/>)");
        scene(29, R"(<actor id="110"/><actor id="112"/>)");
        scene(1, R"(<actor id="110"/>)");
        scene(6, R"(<actor id="110"/>)");
        scene(3000, R"(<actor id="111"/>)");
        caveTiles = assetgen::TileLayers::encode(
            {assetgen::TileLayers::runs(0, 0, {{30, 1}, {-1, -1}, {30, 2}}), assetgen::TileLayers::runs(1, 1, {{-1, -1}})});
    }

    void scene(int id, const std::string& actors, const std::string& layers = "", const std::string& own = "")
    {
        scenes[id].load_string(("<scene><actors>" + actors + "</actors><layers>" + layers + "</layers>" + own +
                                "</scene>")
                                   .c_str());
    }

    std::vector<AtlasPlan::SceneData> data()
    {
        std::vector<AtlasPlan::SceneData> out;
        for (auto& [id, doc] : scenes)
            out.push_back({id, "scene-" + std::to_string(id) + ".xml", doc.first_child(), id == 29 ? &caveTiles : nullptr,
                           bool(doc.first_child().child("atlases"))});
        return out;
    }

    std::map<int, std::string> members() const
    {
        std::map<int, std::string> out;
        for (pugi::xml_node a : game.child("atlases").children("atlas"))
            out[a.attribute("id").as_int()] = a.attribute("members").value();
        return out;
    }

    int atlasOf(int resource) const
    {
        for (pugi::xml_node r : resources.first_child().children())
            if (r.attribute("id").as_int() == resource) return r.attribute("atlasID").as_int();
        return -1;
    }
};

// Runs `assign`, giving what it wrote to standard error.
std::string assign(Fixture& f, bool& ok)
{
    std::vector<AtlasPlan::SceneData> scenes = f.data();
    testing::internal::CaptureStderr();
    std::vector<pugi::xml_node> resources;
    for (pugi::xml_node r : f.resources.first_child().children()) resources.push_back(r);
    ok = f.plan.assign(resources, scenes, f.game.child("atlases"));
    return testing::internal::GetCapturedStderr();
}

} // namespace

TEST(AtlasPlan, EachPictureGoesToTheAtlasesOfTheAreasThatDrawIt)
{
    Fixture f;
    bool ok = false;
    EXPECT_EQ(assign(f, ok), "");
    ASSERT_TRUE(ok);
    EXPECT_EQ(f.members(), (std::map<int, std::string>{{0, "10,40,50,"},
                                                       {3, "11,12,20,"},
                                                       {5, "12,13,30,"},
                                                       {2, ""},
                                                       {6, ""},
                                                       {14, "11,12,13,14,20,30,"}}));
    // Each resource's own atlas: Always, its first area, the tests' for a
    // picture no scene draws; an actor type's is its sprite's.
    EXPECT_EQ(f.atlasOf(10), 0);
    EXPECT_EQ(f.atlasOf(11), 3);
    EXPECT_EQ(f.atlasOf(12), 3);
    EXPECT_EQ(f.atlasOf(13), 5);
    EXPECT_EQ(f.atlasOf(14), 14);
    EXPECT_EQ(f.atlasOf(111), 3);
    EXPECT_EQ(f.atlasOf(40), 0);
    // Each scene loads its area's atlas.
    for (const auto& [id, area] : std::map<int, const char*>{{9, "3,"}, {29, "5,"}, {1, "2,"}, {3000, "14,"}}) {
        pugi::xml_node a = f.scenes[id].first_child().child("atlases");
        EXPECT_STREQ(a.attribute("members").value(), area) << "scene " << id;
        EXPECT_FALSE(a.attribute("retainAtlases").as_bool());
    }
    EXPECT_EQ(f.game.child("atlases").find_child_by_attribute("id", "0").attribute("allScenes").as_bool(), true);
    EXPECT_EQ(f.game.child("atlases").find_child_by_attribute("id", "3").attribute("allScenes").as_bool(), false);
}

TEST(AtlasPlan, TheTypesABehaviourCreatesGoToEveryAreaWhereItIsAttached)
{
    Fixture f;
    pugi::xml_document d;
    d.load_string(R"(<scripted behavior="75" types="113"/>)");
    ASSERT_TRUE(f.plan.take("scripted.xml", d.first_child()));
    // On the mountain scene itself, and on an actor placed in the field.
    f.scene(6, R"(<actor id="110"/>)", "", R"(<snippets><snip id="75"/></snippets>)");
    f.scene(1, R"(<actor id="110"><snippets><snip id="75"/></snippets></actor>)");
    bool ok = false;
    EXPECT_EQ(assign(f, ok), "");
    ASSERT_TRUE(ok);
    const std::map<int, std::string> members = f.members();
    EXPECT_EQ(members.at(6), "13,");
    EXPECT_EQ(members.at(2), "13,");
    EXPECT_EQ(members.at(5), "12,13,30,");
    EXPECT_EQ(members.at(3), "11,12,20,");
}

TEST(AtlasPlan, ASceneThatDrawsAPictureOfAnAtlasItDoesNotLoadIsRefused)
{
    {
        // The cave gives its own atlases and leaves out its area's, which
        // holds the spark its scripts create.
        Fixture f;
        f.scene(29, R"(<actor id="110"/>)", "", R"(<atlases retainAtlases="false" members="3,"/>)");
        bool ok = true;
        const std::string err = assign(f, ok);
        EXPECT_FALSE(ok);
        EXPECT_THAT(err, testing::HasSubstr("scene-29.xml: scene 29 draws sprite 13 \"Spark\", the sprite of actor type "
                                            "113 (created by its scripts), which atlas 5, 14 holds, but loads only "
                                            "atlas 0, 3"));
    }
    {
        // Its own list with its area's atlas is taken as it is.
        Fixture f;
        f.scene(29, R"(<actor id="110"/>)", "", R"(<atlases retainAtlases="false" members="5,3,"/>)");
        bool ok = false;
        EXPECT_EQ(assign(f, ok), "");
        EXPECT_TRUE(ok);
        EXPECT_STREQ(f.scenes[29].first_child().child("atlases").attribute("members").value(), "5,3,");
    }
    {
        Fixture f;
        f.scene(77, R"(<actor id="110"/>)");
        bool ok = true;
        EXPECT_THAT(assign(f, ok), testing::HasSubstr("scene-77.xml: scene 77 is in no atlas of the content's areas"));
        EXPECT_FALSE(ok);
    }
}

TEST(AtlasPlan, MalformedAreasAreRefused)
{
    for (const char* bad : {R"(<atlas id="0" name="Zero" scenes="1"/>)", R"(<atlas id="4" scenes="1"/>)",
                            R"(<atlas id="4" name="Seas" scenes="1,x"/>)", R"(<atlas id="3" name="Again" scenes="2"/>)",
                            R"(<scripted scene="9" types="1;2"/>)", R"(<scripted scene="29" types="5"/>)"}) {
        Fixture f;
        pugi::xml_document d;
        d.load_string(bad);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(f.plan.take("more.xml", d.first_child())) << bad;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::StartsWith("more.xml: ")) << bad;
    }
    Fixture f;
    pugi::xml_document d;
    d.load_string(R"(<atlas id="7" name="Temple" scenes="9"/>)");
    ASSERT_TRUE(f.plan.take("more.xml", d.first_child()));
    bool ok = true;
    EXPECT_THAT(assign(f, ok), testing::HasSubstr("more.xml: scene 9 is in atlas 3 (Forests) and in atlas 7 (Temple)"));
    EXPECT_FALSE(ok);
}

TEST(AtlasPlan, TheTilesetsOfTileLayersAreReadFromTheirBytes)
{
    using assetgen::TileLayers;
    EXPECT_EQ(AtlasPlan::tilesetsOf(TileLayers::encode({TileLayers::runs(0, 0, {{7, 1}, {-1, -1}, {9, 2}, {7, 3}}),
                                                        TileLayers::runs(4, 1, {{-1, -1}}),
                                                        TileLayers::runs(5, 2, {{300, 0}})})),
              (std::set<int>{7, 9, 300}));
    EXPECT_EQ(AtlasPlan::tilesetsOf({}), std::set<int>{});
    EXPECT_EQ(AtlasPlan::tilesetsOf({0, 0, 0, 99, 1, 2}), std::set<int>{}); // lengths past the end
}

} // namespace game_test
