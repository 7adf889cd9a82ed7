// The scene description reader: every part of a scene, the reading rules
// that matter, and the faults that end a load.

#include <gtest/gtest.h>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "GameDataFixture.h"
#include "engine/behavior/BehaviorInstance.h"
#include "engine/io/SceneReader.h"
#include "engine/io/SpriteReader.h"
#include "engine/models/ColorBackground.h"
#include "engine/models/GradientBackground.h"
#include "engine/models/Scene.h"
#include "engine/models/scene/ActorInstance.h"
#include "engine/models/scene/JointDef.h"
#include "engine/models/scene/Layer.h"
#include "engine/models/scene/RegionDef.h"
#include "engine/models/scene/TerrainDef.h"
#include "engine/models/scene/TileLayer.h"
#include "engine/models/scene/Wireframe.h"
#include "engine/models/scene/layers/BackgroundLayer.h"
#include "framework/rt/Trace.h"

namespace brisane::test {

namespace {

// The resources that the scenes below refer to by ID. Actor type 2 belongs to group 4, sound 3
// serves as a resource that is no actor type, and background 7 is what a background layer names in
// its rid. ID 99 is deliberately not among them.
const char* const kResources = R"(<resources>
  <sprite id="1" atlasID="1" name="Hero" width="16" height="24" defaultAnimation="0"/>
  <actor id="2" atlasID="1" name="Hero" sprite="1" gid="4" physicsMode="0" bodytype="2" fixedrot="true"
         ldamp="0" adamp="0" fric="0.5" rest="0" mass="1" inertia="0" ignoreg="false" continuous="false"
         ascale="false" pausable="true" eventsnippetid=""><snippets/></actor>
  <sound id="3" name="Jump" stream="false" loop="false" pan="0" volume="1" type="OGG"/>
  <background id="7" atlasID="1" name="Sky" dx="0" dy="0" xpf="0" ypf="0" numframes="0" durations="" repeats="false"/>
</resources>)";

// A scene description: the root attributes, then the children; parts not
// given are empty.
std::string sceneXml(const std::string& parts, const std::string& root = R"(width="320" height="160" tilew="32" tileh="32")")
{
    // An XML element may not carry the same attribute twice, so depth is added only when the root
    // text has none. Both gravity attributes are written in every case, so a test that needs other
    // gravity has to spell out the whole scene.
    std::string xml = std::string("<scene ") + (root.find("depth=") == std::string::npos ? R"(depth="0" )" : "") +
                      R"(gravx="0" gravy="9.5" )" + root + ">";
    // The search includes the closing bracket, so <terrainRegions> does not pass for <terrain>. It
    // also looks at nested elements: a <snippets> inside an actor counts as the scene's own, and
    // such a test must add an empty <snippets/> itself. The atlases element is not filled in,
    // because leaving it out has a meaning of its own.
    for (const char* tag : {"actors", "snippets", "joints", "regions", "terrainRegions", "terrain", "layers"})
        if (parts.find(std::string("<") + tag + ">") == std::string::npos &&
            parts.find(std::string("<") + tag + "/>") == std::string::npos)
            xml += std::string("<") + tag + "/>";
    return xml + parts + "</scene>";
}

// Reads scene 5 from descriptions that each test supplies as text. Set-up reads the game data
// once; after that, give, load and loadError replace the description and read it into the same
// Scene object, so one test can go through many texts.
class SceneReaderTest : public GameDataTest {
protected:
    // Collects trace lines, for the elements that are left out with a message instead of ending
    // the load.
    fw::TraceCapture traces;
    std::shared_ptr<Scene> scene = std::make_shared<Scene>(5, "Five");

    void SetUp() override
    {
        GameDataTest::SetUp();
        // Otherwise the library would serve an empty scene for a description that is not there,
        // and the missing-file case at the end of the fault test could not fail.
        assets->emptyScenes = false;
        // Atlas 1 is marked for all scenes, which matters when a scene lists its members: the
        // reader leaves such an atlas out of the scene's own list.
        assets->files[Data::GAME_FILE] =
            gameXml(R"(<atlas id="1" name="Always" allScenes="true" members=""/>)"
                    R"(<atlas id="2" name="Field" allScenes="false" members=""/>)"
                    R"(<atlas id="3" name="Town" allScenes="false" members=""/>)");
        assets->files[Data::RESOURCE_FILE] = kResources;
        // Reads the data only now that the files are in place. A test that changes the behaviour
        // or scene list later has to call Data::reset() before the change is seen.
        Data::get();
    }
    void TearDown() override
    {
        Engine::NO_PHYSICS = false;
        GameDataTest::TearDown();
    }
    // The key is the path that the scene asks for, so the next load finds this text in place of
    // the previous one.
    void give(const std::string& xml) { assets->files[SceneReader::descriptionFile(5)] = xml; }
    void load(const std::string& xml)
    {
        give(xml);
        scene->load();
    }
    // Gives "" when the load succeeds, so a search for the expected words then fails.
    std::string loadError(const std::string& xml)
    {
        give(xml);
        return errorOf([&] { scene->load(); });
    }
};

} // namespace

TEST_F(SceneReaderTest, RootAndPlacedActors)
{
    // The closing <snippets/> is needed because actor 8 has a snippets element, which keeps
    // sceneXml from adding one to the scene.
    load(sceneXml(R"(<actors>
        <actor aid="4" x="12.7" y="30" z="1" a="90" group="0" id="2" c="false"/>
        <actor aid="5" x="1" y="2" sx="2" z="1" a="0" group="0" id="2" c="false"/>
        <actor aid="6" x="1" y="2" sx="0" sy="3" z="1" a="0" group="0" id="2" c="false"/>
        <actor aid="7" x="1" y="2" z="1" a="0" group="0" id="99" c="false"/>
        <actor aid="8" x="1" y="2" z="1" a="0" group="0" id="2" c="true">
          <snippets><snip enabled="true" id="10"><value id="1" val="3"/></snip></snippets></actor>
        <actor aid="4" x="50" y="60" z="1" a="0" group="0" id="2" c="false"/>
      </actors><snippets/>)"));
    EXPECT_EQ(scene->sceneWidth, 320);
    EXPECT_EQ(scene->tileHeight, 32);
    EXPECT_DOUBLE_EQ(scene->gravityY, 9.5);
    ASSERT_EQ(scene->actors.size(), 4u); // the unknown type is left out
    auto& later = scene->actors.at(4);   // the later of two equal "aid"s
    EXPECT_EQ(later.x, 50);
    EXPECT_EQ(later.groupID, 4); // the type's group, not the file's
    // An absent sy counts as 1 here.
    auto& scaled = scene->actors.at(5);
    EXPECT_EQ(std::make_pair(scaled.scaleX, scaled.scaleY), std::make_pair(2.0, 1.0));
    // A zero in sx puts both scales back to 1, so the sy of 3 is lost as well.
    auto& zero = scene->actors.at(6);
    EXPECT_EQ(std::make_pair(zero.scaleX, zero.scaleY), std::make_pair(1.0, 1.0));
    // With c="false" the actor has no table of its own at all, not an empty one. With c="true" its
    // snippets become entries keyed by behaviour ID as text.
    EXPECT_FALSE(scene->actors.at(5).behaviorValues);
    ASSERT_TRUE(scene->actors.at(8).behaviorValues);
    EXPECT_TRUE(scene->actors.at(8).behaviorValues->exists("10"));
    // A walk goes by rising ID, and a shared actor outlives the table.
    std::vector<int> ids;
    for (const ActorInstance& a : scene->actors) ids.push_back(a.elementID);
    EXPECT_EQ(ids, (std::vector<int>{4, 5, 6, 8}));
    // The two lookups treat an absent ID differently: find returns null, while at throws.
    EXPECT_EQ(scene->actors.find(7), nullptr);
    EXPECT_THROW(scene->actors.at(7), std::out_of_range);
    // The shared pointer is taken before unload empties the table; the actor and its behaviour
    // values must stay readable through it.
    std::shared_ptr<ActorInstance> shared = scene->actors.share(scene->actors.at(8));
    scene->unload();
    EXPECT_TRUE(scene->actors.empty());
    EXPECT_EQ(shared->elementID, 8);
    EXPECT_TRUE(shared->behaviorValues->exists("10"));
    // Without an "atlases" child every loaded atlas is kept.
    EXPECT_TRUE(scene->retainsAtlases);
    EXPECT_TRUE(scene->atlases.empty());

    load(sceneXml(R"(<actors><actor aid="1" x="12.7" y="-3" z="1" a="0" group="0" id="2" c="false"/></actors>)"));
    EXPECT_EQ(scene->actors.size(), 1u);
    // The fraction is cut off, not rounded: 12.7 becomes 12.
    EXPECT_EQ(scene->actors.at(1).x, 12);
}

TEST_F(SceneReaderTest, EventScriptAndAtlases)
{
    struct Event {
        const char* attribute;
        int eventID;
        const char* key; // "" for no entry
    };
    // An absent or empty attribute leaves eventID as it was, and "-1" is stored without an entry.
    // Other texts add an entry under the text as written, even "abc", whose number reads as 0.
    const Event events[] = {{"", 33, ""}, {R"(eventsnippetid="")", 33, ""}, {R"(eventsnippetid="-1")", -1, ""},
                            {R"(eventsnippetid="abc")", 0, "abc"}, {R"(eventsnippetid="12")", 12, "12"}};
    for (const Event& e : events) {
        SCOPED_TRACE(e.attribute);
        // Set anew in each round, because the scene keeps its eventID between loads and the first
        // two cases expect it untouched.
        scene->eventID = 33;
        // The scene's own snippet has ID 12 and one value. The last case uses the same ID, so it
        // shows which of the two entries survives.
        load(sceneXml(R"(<snippets><snip enabled="true" id="12"><value id="1" val="x"/></snip></snippets>)",
                      std::string(R"(width="320" height="160" tilew="32" tileh="32" )") + e.attribute));
        EXPECT_EQ(scene->eventID, e.eventID);
        // The table is there even without an event, since snippet 12 is read in each case.
        ASSERT_TRUE(scene->behaviorValues);
        if (*e.key) {
            auto instance = scene->behaviorValues->get(e.key).tryAs<BehaviorInstance>();
            ASSERT_TRUE(instance);
            EXPECT_EQ(instance->behaviorID, e.eventID);
            EXPECT_EQ(instance->values->size(), 0u); // the event's entry replaces the snippet's
        }
    }

    struct Atlases {
        const char* element;
        bool retains;
        std::vector<int> ids;
    };
    // When all atlases are retained, the member list is ignored. Otherwise empty pieces are
    // skipped and atlas 1 is dropped, while a repeated 2 and the unknown 77 stay: "1,2,2,77" gives
    // 2, 2, 77. "TRUE" does not count as true.
    const Atlases cases[] = {{R"(<atlases retainAtlases="true" members="2,3"/>)", true, {}},
                             {R"(<atlases retainAtlases="TRUE" members="2,3"/>)", false, {2, 3}},
                             {R"(<atlases retainAtlases="false" members=""/>)", false, {}},
                             {R"(<atlases retainAtlases="false" members="2,,3"/>)", false, {2, 3}},
                             {R"(<atlases retainAtlases="false" members="3,"/>)", false, {3}},
                             {R"(<atlases retainAtlases="false" members="1,2,2,77"/>)", false, {2, 2, 77}}};
    for (const Atlases& c : cases) {
        SCOPED_TRACE(c.element);
        // No unload comes between the cases, so each load must replace the previous list rather
        // than add to it.
        load(sceneXml(c.element));
        EXPECT_EQ(scene->retainsAtlases, c.retains);
        EXPECT_EQ(scene->atlases, c.ids);
    }
}

TEST_F(SceneReaderTest, LayersAndBackgrounds)
{
    // Colour elements carry no layer ID and set the scene's background, while the others become
    // entries under their ID. The size is not a multiple of 32, which brings out the rounding of
    // the grid.
    load(sceneXml(R"(<layers>
        <color-bg red="255" green="0" blue="0"/>
        <layer id="1" name="Front" order="0" scrollFactorX="1" scrollFactorY="0.5" opacity="50" blendMode="add"/>
        <layer id="2" name="Back" order="1" scrollFactorX="1" scrollFactorY="1" opacity="100" blendMode="nonsense"/>
        <background id="3" name="Sky" order="2" scrollFactorX="0.2" scrollFactorY="0" opacity="100"
                    blendMode="normal" rid="7" customScrollFactor="true"/>
        <note id="4" name="n" order="3" scrollFactorX="0" scrollFactorY="0" opacity="0" blendMode="normal"/>
        <grad-bg r1="0" g1="0" b1="255" r2="0" g2="255" b2="0"/>
      </layers>)",
                  R"(width="330" height="170" tilew="32" tileh="32")"));
    auto gradient = std::dynamic_pointer_cast<GradientBackground>(scene->colorBackground); // the later one
    ASSERT_TRUE(gradient);
    // 0, 0, 255 packs to 0xFF0000FF: full alpha, then red, green and blue.
    EXPECT_EQ(uint32_t(gradient->topColor), 0xFF0000FFu);
    EXPECT_EQ(scene->layers.size(), 3u); // the unknown tag is skipped
    auto front = std::dynamic_pointer_cast<Layer>(scene->layers.get(1));
    ASSERT_TRUE(front);
    // Opacity is a percentage: 50 becomes an alpha of 0.5.
    EXPECT_DOUBLE_EQ(front->alpha, 0.5);
    EXPECT_DOUBLE_EQ(front->scrollFactorY, 0.5);
    EXPECT_EQ(front->tiles->blendName, "ADD");
    EXPECT_EQ(front->tiles->name, "Front");
    // No tile data: an empty grid of floor(330 / 32) x floor(170 / 32) cells.
    EXPECT_EQ(std::make_pair(front->tiles->numCols, front->tiles->numRows), std::make_pair(10, 5));
    // An unknown blend mode is no error; its name becomes the text "null".
    EXPECT_EQ(std::dynamic_pointer_cast<Layer>(scene->layers.get(2))->tiles->blendName, "null");
    auto sky = std::dynamic_pointer_cast<BackgroundLayer>(scene->layers.get(3));
    ASSERT_TRUE(sky);
    // The layer's own ID is 3; its rid of 7 picks the background resource that fills model.
    EXPECT_EQ(sky->resourceID, 7);
    EXPECT_TRUE(sky->customScroll);
    EXPECT_TRUE(sky->model);

    // An unknown tag still needs the seven attributes.
    EXPECT_NE(loadError(sceneXml(R"(<layers><note id="4" name="n"/></layers>)")).find("note is missing attribute order"),
              std::string::npos);
}

TEST_F(SceneReaderTest, RegionsTerrainOutlinesAndJoints)
{
    // This text is loaded twice, first with physics and then without, so both halves of the test
    // describe the same elements.
    const std::string parts = R"(
      <regions>
        <region type="box" id="1" name="Box" x="100" y="50" w="40" h="20"/>
        <region type="poly" id="2" name="Plain" x="0" y="0" w="40" h="20"/>
        <region type="circle" id="3" name="Round" x="0" y="0" rad="15"/>
        <region type="poly" id="4" name="Ell" x="0" y="0" w="60" h="60" pts="6,0,0,60,0,60,20,20,20,20,60,0,60"/>
      </regions>
      <terrainRegions>
        <terrainRegion type="box" id="1" name="T" group="x" x="10" y="20" w="40" h="20" r="255" g="128" b="0"/>
        <terrainRegion type="circle" id="2" name="C" group="5" x="0" y="0" rad="10" r="256" g="0" b="0"/>
      </terrainRegions>
      <terrain><wireframe x="100" y="50" pts="3,0,0,100,0,100,50"/></terrain>
      <joints>
        <STICK_JOINT id="1" a1="1" a2="2" collide="true" damping="0.5" freq="3"/>
        <HINGE_JOINT id="2" a1="1" a2="-1" collide="false" limit="true" motor="true" lower="-1" upper="1"
                     torque="5" speed="2"/>
        <WELD_JOINT id="3" a1="1" a2="2" collide="false"/>
        <SLIDING_JOINT id="4" a1="1" a2="2" collide="false" limit="false" motor="false" lower="0" upper="10"
                       force="1" speed="0" x="0" y="1"/>
      </joints>)";
    load(sceneXml(parts));

    ASSERT_EQ(scene->regions.size(), 4u);
    auto& box = *scene->regions.at(1);
    // The physics scale is 10 pixels to a unit: x 100 and y 50 become 10 and 5.
    EXPECT_EQ(std::make_pair(box.x, box.y), std::make_pair(10.0, 5.0));
    ASSERT_EQ(box.shapes.size(), 1u);
    EXPECT_EQ(box.shape, box.shapes[0]);
    EXPECT_FALSE(box.simpleBounds);
    // Box2D builds a box around its centre with the upper right corner as vertex 2, so that corner
    // holds half the width and half the height. For 40 x 20 pixels this is 20 x 10, or 2 x 1 in
    // physics units.
    const auto halfSize = [](const std::shared_ptr<b2Shape>& s) {
        auto p = std::static_pointer_cast<b2PolygonShape>(s);
        return std::make_pair(double(p->m_vertices[2].x), double(p->m_vertices[2].y));
    };
    EXPECT_EQ(halfSize(box.shape), std::make_pair(2.0, 1.0));
    // A polygon without points takes its size as written, in pixels, where a box is divided by the physics scale.
    EXPECT_EQ(halfSize(scene->regions.at(2)->shape), std::make_pair(20.0, 10.0));
    ASSERT_EQ(scene->regions.at(3)->shape->GetType(), b2Shape::e_circle);
    EXPECT_FLOAT_EQ(scene->regions.at(3)->shape->m_radius, 1.5f);
    // The first number of pts is the point count, here 6. The corner at 20,20 points inwards, and
    // a Box2D polygon has to be convex, so one shape cannot cover the L.
    EXPECT_EQ(scene->regions.at(4)->shapes.size(), 2u); // the L splits in two convex parts

    auto& terrain = *scene->terrainRegions.at(1);
    // The group text "x" is no number and reads as 0; terrain region 2 gets its 5.
    EXPECT_EQ(terrain.groupID, 0);
    // 255, 128, 0 packs to 0xFF8000; unlike the background colours, this one has no alpha byte.
    EXPECT_EQ(terrain.fillColor, 0xFF8000);
    EXPECT_EQ(std::make_pair(terrain.x, terrain.y), std::make_pair(1.0, 2.0));
    // A red of 256 is not clamped to 255: shifted up 16 bits it is 0x1000000, which leaves the
    // lower 24 bits at 0.
    EXPECT_EQ(scene->terrainRegions.at(2)->fillColor & 0xFFFFFF, 0);
    EXPECT_EQ(scene->terrainRegions.at(2)->groupID, 5);

    ASSERT_EQ(scene->wireframes.size(), 1u);
    const Wireframe& outline = *scene->wireframes[0];
    // The points span 100 x 50 pixels, which the scale of 10 turns into 10 x 5.
    EXPECT_EQ(std::make_tuple(outline.x, outline.y, outline.width, outline.height), std::make_tuple(10.0, 5.0, 10.0, 5.0));
    // The outline is closed: three points give three edges, the last one leading back to the first
    // point.
    EXPECT_EQ(outline.shape.size(), 3u);

    // The weld joint is left out with a trace and does not end the load; the sliding joint after
    // it is still read.
    EXPECT_EQ(scene->joints.size(), 3u);
    EXPECT_TRUE(traces.contains("Error: unsuppported joint type: WELD_JOINT"));
    const JointDef& stick = *scene->joints.at(1);
    EXPECT_EQ(stick.kind, JointDef::Kind::Stick);
    EXPECT_TRUE(stick.collideConnected);
    EXPECT_EQ(std::make_pair(stick.dampingRatio, stick.frequencyHz), std::make_pair(0.5, 3.0));
    const JointDef& hinge = *scene->joints.at(2);
    EXPECT_EQ(hinge.kind, JointDef::Kind::Hinge);
    // A second actor of -1 is kept as written and is not taken for an error.
    EXPECT_EQ(hinge.actor2, -1);
    EXPECT_TRUE(hinge.enableLimit && hinge.enableMotor);
    EXPECT_EQ(std::make_tuple(hinge.lower, hinge.upper, hinge.maxMotor, hinge.motorSpeed),
              std::make_tuple(-1.0, 1.0, 5.0, 2.0)); // as written
    const JointDef& slide = *scene->joints.at(4);
    EXPECT_EQ(slide.kind, JointDef::Kind::Sliding);
    EXPECT_EQ(std::make_pair(slide.axisX, slide.axisY), std::make_pair(0.0, 1.0));

    // Without physics: boxes in pixels, no shapes, no outlines.
    Engine::NO_PHYSICS = true;
    load(sceneXml(parts));
    auto& plain = *scene->regions.at(1);
    EXPECT_TRUE(plain.shapes.empty());
    ASSERT_TRUE(plain.simpleBounds);
    EXPECT_EQ(plain.simpleBounds->width, 40);
    // Only the bounds stay in pixels; the position is still divided by 10, so the two are in
    // different units.
    EXPECT_EQ(std::make_pair(plain.x, plain.y), std::make_pair(10.0, 5.0));
    // A circle of radius 15 becomes a box as wide as its diameter.
    EXPECT_EQ(scene->regions.at(3)->simpleBounds->width, 30);
    EXPECT_TRUE(scene->wireframes.empty());
    // Terrain regions are kept without physics, unlike the outlines.
    EXPECT_EQ(scene->terrainRegions.size(), 2u);
}

// The scene takes its tile layers from a second, binary file and joins them to the layer elements
// by ID.
TEST_F(SceneReaderTest, TileLayersComeFromTheBinaryFile)
{
    // One block: layer 1, z 7, one record of tileset -1 over 3 cells.
    assets->binaries[SceneReader::tileFile(5)] = {0, 0, 0, 16, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0xFF, 0xFF, 0, 0, 0, 3};
    // The depth of 1 is the number of blocks to read from the tile file. The block declares 16
    // bytes: 8 for layer ID and z order, and 8 for the one record.
    load(sceneXml(R"(<layers><layer id="1" name="L" order="0" scrollFactorX="1" scrollFactorY="1" opacity="100"
                       blendMode="normal"/></layers>)",
                  R"(depth="1" width="320" height="160" tilew="32" tileh="32")"));
    auto layer = std::dynamic_pointer_cast<Layer>(scene->layers.get(1));
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->tiles->layerID, 1);
    EXPECT_EQ(layer->tiles->zOrder, 7); // the file's layer, not a new empty one
    // A truncated file ends the load with an error naming it.
    assets->binaries[SceneReader::tileFile(5)].resize(10);
    // Ten bytes hold the length and only 6 of the 16 bytes that it declares, so the block runs
    // past the end of the file.
    const std::string error = errorOf([&] { scene->load(); });
    EXPECT_NE(error.find("scene-5.scn"), std::string::npos) << error;
}

TEST_F(SceneReaderTest, UnloadThenLoadGivesTheSameScene)
{
    // Uses one element of several kinds, so that anything which unload forgets to clear, or load
    // fails to read again, changes the summary.
    const std::string xml = sceneXml(R"(<actors><actor aid="1" x="3" y="4" z="1" a="0" group="0" id="2" c="false"/></actors>
        <regions><region type="box" id="1" name="Box" x="100" y="50" w="40" h="20"/></regions>
        <layers><color-bg red="1" green="2" blue="3"/>
          <layer id="1" name="L" order="0" scrollFactorX="1" scrollFactorY="1" opacity="100" blendMode="normal"/></layers>
        <atlases retainAtlases="false" members="2"/>)",
                                     R"(width="320" height="160" tilew="32" tileh="32" eventsnippetid="9")");
    load(xml);
    // A missing behaviour table counts as 99, so it cannot be mistaken for an empty one. The tuple
    // holds copies, so first stays valid after unload.
    const auto summary = [&] {
        return std::make_tuple(scene->sceneWidth, scene->actors.size(), scene->regions.size(), scene->layers.size(),
                               bool(scene->colorBackground), scene->behaviorValues ? scene->behaviorValues->size() : 99,
                               scene->atlases, scene->eventID);
    };
    const auto first = summary();
    scene->unload();
    EXPECT_TRUE(scene->actors.empty() && scene->regions.empty() && scene->layers.empty());
    EXPECT_FALSE(scene->colorBackground || scene->behaviorValues);
    EXPECT_EQ(scene->atlases, std::vector<int>{2}); // kept by unload
    // The description is still in the asset library, so the scene can be read again without
    // another give.
    scene->load();
    EXPECT_EQ(summary(), first);
}

// A polygon that cannot be made (a point count past its coordinates, or
// points without area) is left out with a trace naming the file, the scene
// and the element; the region or terrain region stays, without it, and the
// scene reads on.
TEST_F(SceneReaderTest, APolygonThatCannotBeMadeIsLeftOutWithATrace)
{
    // Region 1 promises 5 points but has coordinates for 3. Region 3 has its points on one
    // diagonal, and terrain region 4 runs along a line and back, so neither encloses an area. Box
    // 2 stands between the bad regions to show that reading goes on after a fault.
    load(sceneXml(R"(<regions>
          <region type="poly" id="1" name="P" x="0" y="0" w="9" h="9" pts="5,0,0,9,0,9,9"/>
          <region type="box" id="2" name="B" x="0" y="0" w="9" h="9"/>
          <region type="poly" id="3" name="Line" x="0" y="0" w="9" h="9" pts="3,0,0,5,5,9,9"/>
        </regions>
        <terrainRegions><terrainRegion type="poly" id="3" name="T" group="1" x="0" y="0" w="9" h="9"
                        pts="4,0,0,9,0,9,9" r="0" g="0" b="0"/>
          <terrainRegion type="poly" id="4" name="Flat" group="1" x="0" y="0" w="9" h="9"
                        pts="4,0,0,9,0,9,0,0,0" r="0" g="0" b="0"/></terrainRegions>)"));
    // All three regions are counted, including the two without a shape.
    ASSERT_EQ(scene->regions.size(), 3u);
    EXPECT_TRUE(scene->regions.at(1)->shapes.empty());
    EXPECT_EQ(scene->regions.at(2)->shapes.size(), 1u);
    EXPECT_TRUE(scene->regions.at(3)->shapes.empty());
    ASSERT_EQ(scene->terrainRegions.size(), 2u);
    EXPECT_TRUE(scene->terrainRegions.at(3)->shapes.empty());
    EXPECT_TRUE(scene->terrainRegions.at(4)->shapes.empty());
    // The trace is checked in pieces; this one covers the file, the scene and the element, the
    // next one the two counts.
    EXPECT_TRUE(traces.contains("assets/data/scene-5.xml: scene 5 (Five): <region id=\"1\"> pts promises 5 points"));
    EXPECT_TRUE(traces.contains("promises 5 points but holds 3; the shape is left out"));
    EXPECT_TRUE(traces.contains("promises 4 points but holds 3; the shape is left out"));
    EXPECT_TRUE(traces.contains("assets/data/scene-5.xml: scene 5 (Five): <region id=\"3\"> pts=\"3,0,0,5,5,9,9\" makes "
                                "no polygon with an area; the shape is left out"));
    EXPECT_TRUE(traces.contains("<terrainRegion id=\"4\"> pts=\"4,0,0,9,0,9,0,0,0\" makes no polygon with an area"));
}

// An outline's point text is read where it lies in the description: every
// text gives the edges and the traces that its pieces give the shape reader.
TEST_F(SceneReaderTest, OutlinesReadTheirPointTextAsTheShapeReaderReadsItsPieces)
{
    // Covers repeated points, a blank and a unit beside numbers, counts above the points given, a
    // nan, an empty text, a count without points and very large coordinates.
    const char* texts[] = {"4,0,0,0,160,384,160,384,0", "3, 0,0px,20,0,20,10", "3,0,0,0,0,10,10", "2,0,0,9,9",
                           "5,0,0,9,0,9,9",             "2,0,0,nan,0",         "",                "0",
                           "1000000000,0,0",            "3,0,0,1e30,0,0,1e30"};
    // Box2D's edge shapes have no equality operator, so their end points are compared instead. The
    // comparison is exact, and as NaN never equals itself, an edge ending in NaN would fail the
    // test.
    const auto ends = [](const std::vector<b2EdgeShape>& edges) {
        std::vector<std::pair<float, float>> out;
        for (const b2EdgeShape& e : edges) out.insert(out.end(), {{e.m_vertex1.x, e.m_vertex1.y}, {e.m_vertex2.x, e.m_vertex2.y}});
        return out;
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        traces.clear();
        // The expected result comes from the shape reader itself, given the same text split at its
        // commas. No coordinates are written out here, so the test holds the two ways of reading
        // together rather than fixing either one.
        const DecodedShape want = SpriteReader::createShape("wireframe", XmlAccess::split(text, ','));
        const std::vector<std::string> wantTraces = traces.lines();
        // Drops the shape reader's own lines, so that only those of the scene load are collected
        // next.
        traces.clear();
        load(sceneXml(std::string(R"(<terrain><wireframe x="0" y="0" pts=")") + text + R"("/></terrain>)"));
        // Even a text that gives no edges, such as "0", leaves its outline in the scene.
        ASSERT_EQ(scene->wireframes.size(), 1u);
        std::vector<b2EdgeShape> got;
        for (const auto& shape : scene->wireframes[0]->shape) got.push_back(*std::static_pointer_cast<b2EdgeShape>(shape));
        EXPECT_EQ(ends(got), ends(want.edges));
        EXPECT_EQ(scene->wireframes[0]->width, want.width);
        std::vector<std::string> shapeTraces;
        // A load may trace other things too; only the lines about the wireframe shape are
        // compared, in their order.
        for (const std::string& line : traces.lines())
            if (line.find("Shape wireframe") != std::string::npos) shapeTraces.push_back(line);
        EXPECT_EQ(shapeTraces, wantTraces);
    }
}

// A placed actor's behaviour value whose kind its attribute does not take
// ends the load with an error naming the file, the actor, the behaviour
// and the value; the kinds it takes are read.
TEST_F(SceneReaderTest, ABehaviourValueOfTheWrongKindNamesTheFileTheActorAndTheValue)
{
    // One attribute of each kind: speed keeps a single value, moves a list and table a map.
    assets->files[Data::BEHAVIOR_FILE] = R"(<behaviors><behavior id="10" name="Walking" class="x.Walking" type="actor">
        <number id="1" name="speed" fullname="Walk Speed" hidden="false" defaultValue="3"/>
        <list id="2" name="moves" fullname="Moves" hidden="false" defaultValue=""/>
        <map id="3" name="table" fullname="Jump Table" hidden="false"/></behavior></behaviors>)";
    // Set-up has already read an empty behaviour list, so the data must be dropped before the new
    // file takes effect.
    Data::reset();
    Data::get();
    // The c="true" is what makes the reader look at the actor's snippets; with "false" the value
    // under test would not be read.
    const auto actorWith = [](const std::string& value) {
        return sceneXml(R"(<actors><actor aid="8" x="1" y="2" z="1" a="0" group="0" id="2" c="true"><snippets>
            <snip enabled="true" id="10">)" + value + R"(</snip></snippets></actor></actors><snippets/>)");
    };
    // The list attribute of a value tells its kind: absent for a text, 1 for a list, 2 for a map.
    // Each case gives an attribute a kind that it does not keep.
    const std::pair<std::string, std::string> wrong[] = {
        {R"(<value id="2" val="abc"/>)", R"(value 2 ("Moves"): a text where the behaviour keeps a list)"},
        {R"(<value id="3" val="" list="1"><text order="0" value="a"/></value>)",
         R"(value 3 ("Jump Table"): a list where the behaviour keeps a map)"},
        {R"(<value id="1" val="" list="2"><number key="k" value="1"/></value>)",
         R"(value 1 ("Walk Speed"): a map where the behaviour keeps one value)"},
    };
    for (const auto& [value, says] : wrong) {
        SCOPED_TRACE(value);
        // The whole message is compared, not a part of it, so the order of file, scene, actor,
        // behaviour and value is fixed as well.
        EXPECT_EQ(loadError(actorWith(value)),
                  R"(assets/data/scene-5.xml: scene 5 (Five): Invalid Cast: placed actor 8 (<actor aid="8">), )"
                  R"(behaviour 10 ("Walking"), )" + says);
    }
    // Empty texts stand for empty lists and maps; values of attributes the
    // behaviour does not have, and of behaviours the game lacks, are left
    // to its start.
    load(actorWith(R"(<value id="1" val="4.5"/><value id="2" val=""/><value id="3" val=""/><value id="9" val="" list="1"/>)"
                   R"(<value id="2" val="" list="1"><text order="0" value="a"/></value>)"));
    EXPECT_EQ(scene->actors.size(), 1u);
    // Behaviour 77 is not in the behaviour file, so there is no attribute to check "abc" against,
    // although the same value is an error for behaviour 10.
    load(sceneXml(R"(<actors><actor aid="8" x="1" y="2" z="1" a="0" group="0" id="2" c="true"><snippets>
        <snip enabled="true" id="77"><value id="2" val="abc"/></snip></snippets></actor></actors><snippets/>)"));
    EXPECT_EQ(scene->actors.size(), 1u);
}

TEST_F(SceneReaderTest, FaultsNameTheFileAndTheScene)
{
    // The % marks the place where each case puts its own width.
    const std::string box = R"(<regions><region type="box" id="1" name="B" x="0" y="0" w="%" h="20"/></regions>)";
    // The text is taken by value, so the template stays intact for the next case. It must contain
    // a %: without one, find gives npos and replace throws.
    const auto with = [](std::string text, const std::string& value) { return text.replace(text.find('%'), 1, value); };
    // The limit is on with an upper end of 1, so a lower end of 2 is a fault.
    const std::string hinge = R"(<joints><HINGE_JOINT id="2" a1="1" a2="2" collide="false" limit="true" motor="false"
        lower="%" upper="1" torque="5" speed="2"/></joints>)";
    // Pairs a description with words that its error must contain. Many numbers fit a double but
    // not the floats of Box2D, which end near 3.4e38: 1e39 and 1e300 are too large, and 1e-300
    // would shrink to 0. Where one template serves several cases, only the number changes.
    const std::pair<std::string, std::string> cases[] = {
        {"<scene", "not well-formed XML"},
        {sceneXml("", R"(width="320" height="160" tilew="0" tileh="32")"), "tiles of 0 x 32"},
        {sceneXml("", R"(width="-5" height="160" tilew="32" tileh="32")"), "negative size"},
        {sceneXml("", R"(height="160" tilew="32" tileh="32")"), "scene is missing attribute width"},
        {R"(<scene depth="0" width="32" height="32" tilew="32" tileh="32" gravx="0" gravy="0"/>)",
         "scene is missing element actors"},
        {R"(<scene depth="0" width="32" height="32" tilew="32" tileh="32" gravx="x" gravy="0"><actors/><snippets/>
            <joints/><regions/><terrainRegions/><terrain/><layers/></scene>)",
         "gravity"},
        // Physics numbers past the reach of the physics world's floats.
        {R"(<scene depth="0" width="32" height="32" tilew="32" tileh="32" gravx="0" gravy="1e300"><actors/><snippets/>
            <joints/><regions/><terrainRegions/><terrain/><layers/></scene>)",
         "gravity (0, 1e300) is not a pair of numbers the physics world can take"},
        {sceneXml(with(hinge, "-1e300")), R"(lower="-1e300" is not a number the physics world can take)"},
        {sceneXml(R"(<joints><STICK_JOINT id="1" a1="1" a2="2" collide="true" damping="0" freq="1e39"/></joints>)"),
         R"(<STICK_JOINT id="1"> freq="1e39" is not a number the physics world can take)"},
        {sceneXml(R"(<actors><actor aid="8" x="0" y="0" sx="1e300" z="1" a="0" group="0" id="2" c="false"/></actors>)"),
         R"(placed actor 8 (<actor aid="8">) sx="1e300" is not a scale the physics world can take)"},
        {sceneXml(R"(<actors><actor aid="8" x="0" y="0" sx="1" sy="nan" z="1" a="0" group="0" id="2" c="false"/></actors>)"),
         R"(sy="nan" is not a scale)"},
        {sceneXml(with(box, "0")), R"(w="0" is not a number above 0)"},
        {sceneXml(with(box, "abc")), R"(w="abc")"},
        // Numbers the physics library's floats cannot hold as a size.
        {sceneXml(with(box, "1e300")), R"(<region id="1"> of 1e+300 x 20 pixels is too large or too small)"},
        {sceneXml(with(box, "1e-300")), R"(<region id="1"> of 1e-300 x 20 pixels is too large or too small)"},
        {sceneXml(R"(<regions><region type="circle" id="3" name="C" x="0" y="0" rad="1e300"/></regions>)"),
         R"(<region id="3"> of radius 1e+300 pixels is too large)"},
        {sceneXml(R"(<terrainRegions><terrainRegion type="box" id="4" name="T" group="1" x="0" y="0" w="9" h="1e45"
                      r="0" g="0" b="0"/></terrainRegions>)"),
         R"(<terrainRegion id="4"> of 9 x 1e+45 pixels is too large)"},
        // A placed actor whose resource is not an actor type.
        {sceneXml(R"(<actors><actor aid="8" x="0" y="0" z="1" a="0" group="0" id="3" c="false"/></actors>)"),
         R"(Invalid Cast: placed actor 8 (<actor aid="8">) names resource 3 "Jump" of assets/data/resources.xml, )"
         "which is not an actor type"},
        {sceneXml(R"(<regions><region type="circle" id="1" name="C" x="0" y="0"/></regions>)"),
         "region is missing attribute rad"},
        // Positions the physics world cannot take.
        {sceneXml(R"(<regions><region type="box" id="1" name="B" x="1e300" y="0" w="9" h="9"/></regions>)"),
         R"(<region id="1"> x="1e300" is not a position the physics world can take)"},
        {sceneXml(R"(<regions><region type="box" id="1" name="B" x="nan" y="0" w="9" h="9"/></regions>)"),
         R"(<region id="1"> x="nan" is not a finite number)"},
        {sceneXml(R"(<terrainRegions><terrainRegion type="box" id="4" name="T" group="1" x="0" y="-1e300" w="9" h="9"
                      r="0" g="0" b="0"/></terrainRegions>)"),
         R"(<terrainRegion id="4"> y="-1e300" is not a position)"},
        {sceneXml(R"(<terrain><wireframe x="1e300" y="0" pts="3,0,0,9,0,9,9"/></terrain>)"),
         R"(<wireframe> x="1e300" is not a position)"},
        {sceneXml(R"(<terrainRegions><terrainRegion type="poly" id="1" name="T" group="1" x="0" y="0" w="9" h="9"
                      r="0" g="0" b="0"/></terrainRegions>)"),
         "terrainRegion is missing attribute pts"},
        {sceneXml(with(hinge, "2")), "lower limit 2 above its upper limit 1"},
        {sceneXml(with(hinge, "nan")), R"(lower="nan")"},
        {sceneXml(R"(<joints><STICK_JOINT id="1" a1="1" a2="2" collide="true" damping="-1" freq="3"/></joints>)"),
         "damping=\"-1\" is not a number of 0 or more"},
        {sceneXml(R"(<joints><SLIDING_JOINT id="4" a1="1" a2="2" collide="false" limit="false" motor="false" lower="0"
                      upper="10" force="1" speed="0" x="0" y="0"/></joints>)"),
         "no sliding axis"},
    };
    // The same Scene goes through all cases, so a load that failed halfway must not spoil the next
    // one.
    for (const auto& [xml, what] : cases) {
        SCOPED_TRACE(xml);
        const std::string error = loadError(xml);
        EXPECT_NE(error.find("assets/data/scene-5.xml"), std::string::npos) << error;
        EXPECT_NE(error.find(what), std::string::npos) << error;
        // Text that is not XML fails before there is a scene element to read, so here only the
        // file name is required in the error.
        if (xml != "<scene") {
            EXPECT_NE(error.find("scene 5 (Five)"), std::string::npos) << error;
        }
    }
    // The last case left its description in place; it has to go before the scene can be found
    // missing.
    assets->files.erase(SceneReader::descriptionFile(5));
    EXPECT_NE(errorOf([&] { scene->load(); }).find("scene 5 (Five): the scene description is missing"),
              std::string::npos);
}

} // namespace brisane::test

namespace brisane::test {

// Goes one step further than the reader: an Engine builds its layers and actors from the loaded
// scene, then does so again, and both results must agree.
TEST_F(SceneReaderTest, TheEngineBuildsTheLoadedSceneTwiceAlike)
{
    // The loader used in these tests takes its scenes from this list, which is empty after set-up,
    // so scene 5 has to be entered for the engine to find it.
    assets->files[Data::SCENE_FILE] = R"(<scenes><scene id="5" name="Five"/></scenes>)";
    give(sceneXml(R"(<actors><actor aid="3" x="10" y="20" z="1" a="0" group="0" id="2" c="false"/></actors>
        <layers><color-bg red="0" green="0" blue="255"/>
          <layer id="1" name="Front" order="0" scrollFactorX="1" scrollFactorY="1" opacity="100" blendMode="normal"/>
          <background id="2" name="Sky" order="1" scrollFactorX="0" scrollFactorY="0" opacity="100" blendMode="normal"
                      rid="7" customScrollFactor="false"/></layers>)"));
    // Set-up has already read the data with the empty scene list. Model and data are both dropped,
    // so that the engine's start reads the new one.
    GameModel::reset();
    Data::reset();
    auto engine = std::make_shared<Engine>();
    // Set before begin, so the static pointer already names this engine while the scene is being
    // built.
    Engine::engine = engine;
    engine->begin(5);
    // Gathers counts and sizes from the engine, so that the two builds can be compared in one
    // step.
    const auto state = [&] {
        return std::make_tuple(engine->master->numChildren(), engine->interactiveLayers.size(),
                               engine->backgroundLayers.size(), engine->layersByName.count("Sky"),
                               engine->allActors.size(), engine->getTopLayer(), Engine::sceneWidth);
    };
    const auto first = state();
    // One layer and one background give 2 children of master, one entry in each layer table and
    // one actor, in a scene 320 pixels wide. The colour background adds no child.
    EXPECT_EQ(first, std::make_tuple(2, size_t(1), size_t(1), size_t(1), size_t(1), 1, 320));
    // The file's front-most layer ends on top.
    EXPECT_EQ(engine->master->getChildAt(1), engine->layersByName.at("Front"));
    // Switches from scene 5 to itself. Anything left from the first build would raise a count, for
    // example to 3 children instead of 2.
    engine->switchScene(5);
    engine->enterScene();
    EXPECT_EQ(state(), first);
    // The fixture's tear-down resets only the physics switch of the engine's statics, so the
    // engine is cleaned up and the rest reset here, before another test runs.
    engine->cleanup();
    Engine::resetStatics();
}

} // namespace brisane::test
