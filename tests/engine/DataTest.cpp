/*
 * Checks how Data builds itself from XML held in memory, and how it then keeps resources,
 * behaviours, atlases and pictures. A test first fills the fixture's files and pictures and then
 * calls Data::get(), because the first call does the reading and later ones return the same
 * instance. Traces are part of the expected result, so a capture has to be opened before the step
 * whose messages matter. Failed loads are driven from a table that renews the fixture for each
 * case. The last test replaces the in-memory files with the project's sample data.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/AssetLoader.h"
#include "engine/Engine.h"
#include "engine/behavior/Attribute.h"
#include "engine/behavior/Behavior.h"
#include "engine/behavior/BehaviorInstance.h"
#include "engine/io/AbstractReader.h"
#include "engine/models/ActorType.h"
#include "engine/models/Animation.h"
#include "engine/models/Atlas.h"
#include "engine/models/Font.h"
#include "engine/models/Scene.h"
#include "engine/models/Sound.h"
#include "engine/models/Sprite.h"
#include "engine/models/scene/AutotileFormat.h"
#include "engine/models/scene/Tileset.h"
#include "framework/rt/Trace.h"
#include "io/GameDataFixture.h"

using namespace brisane;

namespace {

class DataTest : public brisane::test::GameDataTest {};

// Has neither an atlasID nor animations. Its atlas number therefore falls back to 0, which two of
// the tests below rely on.
const char* const kSprite = R"(<sprite id="1" name="Tree" width="16" height="16"/>)";

} // namespace

TEST_F(DataTest, LoadsOnceAndIndexesResources)
{
    assets->files[Data::RESOURCE_FILE] = std::string("<resources>") + kSprite + R"(
        <actor id="2" name="Tree" atlasID="1" sprite="1" gid="3" physicsMode="0" bodytype="2" fixedrot="false"
            ldamp="0" adamp="0" fric="0" rest="0" mass="0" inertia="0" ignoreg="false" continuous="false"
            ascale="false" pausable="false" eventsnippetid=""><snippets/></actor>
        <music id="3" name="Theme" stream="true" loop="true" pan="0" volume="1" type="mp3"/>
        <font id="5" name="Font"/><mystery id="6" name="What"/><font id="5" name="Later"/></resources>)";
    // Opened before the first Data::get(), since the message about the replaced entry is written
    // during loading.
    fw::TraceCapture trace;
    auto data = Data::get();
    // A later entry with an ID already used replaces the earlier one, and says so.
    EXPECT_TRUE(trace.contains(R"(assets/data/resources.xml: <font id="5" name="Later"> replaces the earlier )"
                               R"(<font id="5" name="Font"> of the same ID)"));
    // The count is taken after the first load, so if the second get() read a file again, the
    // comparison below would fail.
    const int reads = assets->reads;
    EXPECT_EQ(Data::get(), data);
    EXPECT_EQ(assets->reads, reads);
    EXPECT_EQ(data->readers.size(), 6u);
    EXPECT_NE(Data::theLoader, nullptr);
    EXPECT_EQ(data->loader, Data::theLoader);

    // Six entries give five IDs, because 5 occurs twice. The unknown mystery element still takes
    // up ID 6.
    EXPECT_EQ(data->resources.size(), 5u);
    EXPECT_EQ(data->getResource(1)->sID, "1,Tree");
    EXPECT_EQ(data->getResource(1)->atlasID, 0);
    EXPECT_EQ(data->getResource(2)->atlasID, 1);
    auto music = std::dynamic_pointer_cast<Sound>(data->getResource(3));
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->streaming);
    // The description says mp3, yet the loaded sound carries ogg: the extension is not copied from
    // the type attribute.
    EXPECT_EQ(music->ext, "ogg");
    EXPECT_EQ(music->atlasID, 0);
    EXPECT_EQ(data->getResource(5)->name, "Later");
    // The key for an unknown element exists but holds null, so getResource gives the same answer
    // for 6 as for the unused 99. Code that walks the resources map must expect null values.
    EXPECT_TRUE(data->resources.count(6));
    EXPECT_EQ(data->getResource(6), nullptr);
    EXPECT_EQ(data->getResource(99), nullptr);

    // The sprite and the actor type are both named Tree. The Sprite_ prefix keeps their keys
    // apart, so neither displaces the other in the map.
    EXPECT_NE(std::dynamic_pointer_cast<Sprite>(data->resourceMap.at("Sprite_Tree")), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<ActorType>(data->resourceMap.at("Tree")), nullptr);
    EXPECT_EQ(data->resourceMap.count("What"), 0u);
    EXPECT_EQ(data->getAllActorTypes().size(), 1u);
    EXPECT_EQ(data->getResourcesOfType<Font>().size(), 1u);
    // Asking for the base type gives four, not five, as the null entry under ID 6 is passed over.
    EXPECT_EQ(data->getResourcesOfType<Resource>().size(), 4u);
    // The parsed resource and behaviour lists are released once loading is over, while the game
    // description stays available.
    EXPECT_FALSE(data->resourceListXML);
    EXPECT_FALSE(data->behaviorListXML);
    EXPECT_TRUE(data->gameXML);
    EXPECT_NE(data->resourceAssets, nullptr);
}

TEST_F(DataTest, BehavioursAreKeptById)
{
    assets->files[Data::BEHAVIOR_FILE] = R"(<behaviors><b id="4" name="Old" type="actor"/>
        <b id="4" name="New" type="scene"><int id="1" name="n" fullname="N" hidden="false"/></b></behaviors>)";
    auto data = Data::get();
    ASSERT_EQ(data->behaviors.size(), 1u);
    EXPECT_EQ(data->behaviors.at(4)->name, "New");
    // The earlier entry had no attributes and the later one has one, and its name wins as well, so
    // the later entry is what remains under ID 4.
    EXPECT_EQ(data->behaviors.at(4)->attributes->size(), 1u);
}

TEST_F(DataTest, TheAssetLoaderFillsTheSceneNames)
{
    assets->files[Data::SCENE_FILE] = R"(<scenes><scene id="18" name="Start"/><scene id="3" name="Map"/></scenes>)";
    auto data = Data::get();
    // An ASSERT, because the lines below dereference the map. It goes from scene ID to scene name
    // and is filled without a call to loadScenes.
    ASSERT_NE(data->scenesXML, nullptr);
    EXPECT_EQ(data->scenesXML->get(18).asString(), "Start");
    EXPECT_EQ(data->scenesXML->size(), 2u);
}

TEST_F(DataTest, AtlasesLoadAndUnloadOnce)
{
    assets->files[Data::GAME_FILE] = brisane::test::gameXml(
        R"(<a id="1" name="A" members="1,7," allScenes="false"/><a id="2" name="B" members="" allScenes="true"/>)");
    assets->files[Data::RESOURCE_FILE] = std::string("<resources>") + kSprite + "</resources>";
    auto data = Data::get();
    // Opened after Data::get(), so that the exact comparison below sees the atlas calls alone and
    // no messages from loading.
    fw::TraceCapture trace;
    data->loadAtlas(1);
    data->loadAtlas(1);
    data->loadAtlas(9);
    data->unloadAtlas(2);
    data->unloadAtlas(2);
    data->unloadAtlas(9);
    // Six calls give six lines: the trace is written even when the atlas is already in the
    // requested state or, like 9, does not exist.
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"Data:324: Load Atlas: 1", "Data:324: Load Atlas: 1",
                                                       "Data:324: Load Atlas: 9", "Data:347: Unload Atlas: 2",
                                                       "Data:347: Unload Atlas: 2", "Data:347: Unload Atlas: 9"}));
    EXPECT_TRUE(GameModel::get()->atlases.at(1)->active);
    // Being marked for all scenes does not protect an atlas from an explicit unload.
    EXPECT_FALSE(GameModel::get()->atlases.at(2)->active);
    EXPECT_TRUE(data->getResource(1)->isAtlasActive() == false); // its atlas 0 does not exist
}

// Which pictures are held by a loaded atlas, counted per picture as atlases
// load and unload: an atlas loaded in every scene holds its members from
// the start, overlapping atlases keep a shared member until the last of them
// unloads, and loading an atlas twice counts it once.
TEST_F(DataTest, LoadedAtlasesAreCountedPerPicture)
{
    // Picture 4 is shared by atlases 1 and 2, and picture 5 by atlases 1 and 3. Picture 6 belongs
    // to atlas 3 alone but is listed twice.
    assets->files[Data::GAME_FILE] = brisane::test::gameXml(
        R"(<a id="1" name="A" members="4,5," allScenes="false"/><a id="2" name="B" members="4," allScenes="true"/>)"
        R"(<a id="3" name="C" members="5,6,6," allScenes="false"/>)");
    assets->files[Data::RESOURCE_FILE] = "<resources/>";
    auto data = Data::get();
    // Builds a string of the held IDs, so "45" means that 4 and 5 are held. Picture 7 is in no
    // atlas and must not appear.
    auto held = [&] {
        std::string out;
        for (int id : {4, 5, 6, 7})
            if (data->isInLoadedAtlas(id)) out += std::to_string(id);
        return out;
    };
    EXPECT_EQ(held(), "4"); // atlas 2 is loaded in every scene
    data->loadAtlas(1);
    data->loadAtlas(1);
    EXPECT_EQ(held(), "45");
    data->loadAtlas(3);
    EXPECT_EQ(held(), "456");
    data->unloadAtlas(1);
    EXPECT_EQ(held(), "456"); // 4 by atlas 2, 5 by atlas 3
    // Atlas 1 is already unloaded, so this must not lower any count. Were it counted again,
    // picture 4 would lose the hold atlas 2 still has on it and be missing from the next result.
    data->unloadAtlas(1);
    data->unloadAtlas(3);
    EXPECT_EQ(held(), "4"); // 6, listed twice, goes with its one atlas
    data->unloadAtlas(2);
    EXPECT_EQ(held(), "");
    // Loading after the counts have dropped to nothing must work as it did the first time.
    data->loadAtlas(3);
    EXPECT_EQ(held(), "56");
}

// A picture drawn in the scenes of two areas is in both their atlases:
// unloading one keeps it while the other is loaded, and the last frees it.
TEST_F(DataTest, APictureInTwoAtlasesStaysLoadedUntilTheLastUnloads)
{
    assets->files[Data::GAME_FILE] = brisane::test::gameXml(
        R"(<a id="1" name="A" members="4," allScenes="false"/><a id="2" name="B" members="4," allScenes="false"/>)");
    assets->files[Data::RESOURCE_FILE] = R"(<resources><sprite id="4" atlasID="1" name="S" width="8" height="8">
        <a id="3" name="A" width="16" height="8" originx="0" originy="0" numframes="2" across="2" down="1"
           loop="true" sync="false" durations="100"/></sprite></resources>)";
    assets->pictures["assets/graphics/1x/sprite-4-3.png"] = 16;
    // The value forms part of the picture's path, so it must be set before the atlases load. It is
    // a static, hence the clear at the end of the test.
    Engine::IMG_BASE = "1x";
    auto data = Data::get();
    // The reference stays valid because Data keeps the sprite, and the sprite keeps its animation;
    // the pointer from the cast is gone after this statement.
    const Animation& a = *std::dynamic_pointer_cast<Sprite>(data->getResource(4))->animations.at(3);
    EXPECT_EQ(a.imgData, nullptr); // its atlases are not loaded at the start
    EXPECT_FALSE(data->isInLoadedAtlas(4));
    data->loadAtlas(1);
    data->loadAtlas(2);
    ASSERT_NE(a.imgData, nullptr);
    EXPECT_EQ(a.imgData->width(), 16);
    data->unloadAtlas(1);
    EXPECT_EQ(a.imgData->width(), 16);
    EXPECT_TRUE(data->resourceAssets->exists("4-3.png"));
    EXPECT_TRUE(data->isInLoadedAtlas(4));
    data->unloadAtlas(2);
    // After an unload the animation holds a tiny picture, not null as before the first load. With
    // two frames it is 2 pixels wide, so a null check does not tell whether the real picture is
    // there.
    EXPECT_EQ(a.imgData->width(), 2); // one pixel a frame
    EXPECT_FALSE(data->resourceAssets->exists("4-3.png"));
    EXPECT_FALSE(data->isInLoadedAtlas(4));
    // Two atlases asked for the same picture, but it was read from the assets once.
    EXPECT_EQ(assets->pictureReads, 1);
    Engine::IMG_BASE.clear();
}

TEST_F(DataTest, GraphicAssetsAreLoadedOnceAndKept)
{
    assets->pictures["assets/graphics/1x/tileset-2.png"] = 4;
    auto data = Data::get();
    auto first = data->getGraphicAsset("2.png", "assets/graphics/1x/tileset-2.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), 4);
    EXPECT_EQ(data->getGraphicAsset("2.png", "assets/graphics/1x/tileset-2.png"), first);
    EXPECT_EQ(assets->pictureReads, 1);
    // A key the loader stored without a picture is tried once more.
    data->resourceAssets->set("3.png", fw::Dynamic());
    fw::TraceCapture trace;
    // No picture is registered under this path, so the retry fails as well: the result stays null
    // and the path is traced.
    EXPECT_EQ(data->getGraphicAsset("3.png", "assets/graphics/1x/tileset-3.png"), nullptr);
    EXPECT_TRUE(trace.contains("tileset-3.png"));
}

TEST_F(DataTest, AnActorTypeWithoutSpriteIsTracedAndHasNoGraphics)
{
    // ID 40 exists but is a font, so finding a resource under the ID is not enough; it must also
    // be a sprite.
    assets->files[Data::RESOURCE_FILE] = R"(<resources><actor id="2" name="Ghost" sprite="40" gid="3"
        physicsMode="0" bodytype="2" fixedrot="false" ldamp="0" adamp="0" fric="0" rest="0" mass="0" inertia="0"
        ignoreg="false" continuous="false" ascale="false" pausable="false" eventsnippetid=""><snippets/></actor>
        <font id="40" name="Not a sprite"/></resources>)";
    fw::TraceCapture trace;
    auto data = Data::get();
    ASSERT_EQ(trace.lines().size(), 1u);
    EXPECT_NE(trace.lines()[0].find("actor type 2,Ghost names sprite 40"), std::string::npos);
    auto type = data->getAllActorTypes().at(0);
    EXPECT_EQ(type->getSprite(), nullptr);
    // There is no sprite to work on, and both calls must simply return. The test has no
    // expectation for them beyond that.
    type->loadGraphics();
    type->unloadGraphics();
}

TEST_F(DataTest, FaultyFilesNameTheFileAndKeepNothing)
{
    // Each case gives the file, its text and the start of the expected error. A null text removes
    // the file, while an empty text leaves it present, and the two give different messages for the
    // game description.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {Data::GAME_FILE, "", "Data - Could not load game. Check your logs for a possible cause (likely a bad MP3 "
                              "file). assets/data/game.xml: the game description is empty"},
        {Data::GAME_FILE, " \n", "Data - Could not load game. Check your logs for a possible cause (likely a bad MP3 "
                                 "file). assets/data/game.xml: the game description is empty"},
        {Data::GAME_FILE, nullptr, "Data - Could not load game. Check your logs for a possible cause (likely a bad MP3 "
                                   "file). assets/data/game.xml: the game description is missing"},
        {Data::RESOURCE_FILE, nullptr, "assets/data/resources.xml: the file is missing or cannot be read"},
        {Data::RESOURCE_FILE, "<resources><font id=\"1\" name=\"F\"/>", "assets/data/resources.xml: not well-formed"},
        {Data::RESOURCE_FILE, "<resources><font name=\"F\"/></resources>",
         "assets/data/resources.xml: font is missing attribute id"},
        {Data::RESOURCE_FILE, "<resources><tileset id=\"1\" name=\"T\" across=\"1\" down=\"1\" tw=\"1\" th=\"1\"/></resources>",
         "assets/data/game.xml: game is missing attribute name"},
        {Data::BEHAVIOR_FILE, "<behaviors><b id=\"1\" name=\"x\"/></behaviors>",
         "assets/data/behaviors.xml: b is missing attribute type"},
        {Data::SCENE_FILE, "<scenes", "assets/data/scenes.xml: not well-formed"}};
    for (auto [file, text, error] : cases) {
        // The framework runs SetUp once per test, not once per case. It is called again here
        // because the previous case left a file broken or removed.
        SetUp();
        // The case is recognised by its expected message. It needs a second faulty file, since the
        // error arises in the game description while the resources are being read.
        if (std::string(error).find("game is missing attribute name") != std::string::npos)
            assets->files[Data::GAME_FILE] = "<game/>"; // built while a tileset reads its atlas
        if (text)
            assets->files[file] = text;
        else
            assets->files.erase(file);
        std::string got = errorOf([] { Data::get(); });
        // Tests for a prefix: rfind with position 0 can match only at the start. Any further
        // detail after the expected text is accepted.
        EXPECT_EQ(got.rfind(error, 0), 0u) << got;
        // A failed load must leave neither an instance nor a loader behind, or the next get()
        // would return a half-built one.
        EXPECT_EQ(Data::instance, nullptr);
        EXPECT_EQ(Data::theLoader, nullptr);
    }
}

// The project's sample data, read from the source tree: it must load without
// a single trace.
class FolderAssets : public brisane::test::InlineAssets {
public:
    // The root is joined to the file names as plain text, so it must end with a slash.
    explicit FolderAssets(const std::string& root)
    {
        for (const char* f : {Data::GAME_FILE, Data::RESOURCE_FILE, Data::SCENE_FILE, Data::BEHAVIOR_FILE}) {
            std::ifstream in(root + f);
            std::stringstream s;
            s << in.rdbuf();
            // A file that could not be opened is left out of the map instead of being stored as
            // empty text, so it counts as missing.
            if (in) files[f] = s.str();
        }
    }
};

TEST_F(DataTest, TheSampleDataLoadsWithoutWarnings)
{
    // The source tree, found from the absolute test-data folder (tests/data).
    const std::filesystem::path source = std::filesystem::path(YORVANE_TEST_DATA).parent_path().parent_path();
    // Has to come before Data::get(), which reads through the registered library. The trailing
    // slash in the path is needed by FolderAssets.
    fw::Assets::registerLibrary("default", std::make_shared<FolderAssets>((source / "sample/data/").string()));
    fw::TraceCapture trace;
    auto data = Data::get();
    auto model = GameModel::get();
    model->loadScenes();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(trace.lines().empty()) << trace.lines().front();

    EXPECT_EQ(model->defaultSceneID, 18);
    EXPECT_TRUE(model->scenes.count(18));
    EXPECT_EQ(model->shapes.size(), 2u);
    EXPECT_EQ(model->atlases.at(2)->members, (std::vector<int>{6, 7, 8}));
    EXPECT_EQ(model->autotileFormats.at(1)->autotileArrayLength, 3);
    EXPECT_EQ(model->gameAttributes->size(), 6u);
    EXPECT_TRUE(GameModel::collides(0, 5));
    EXPECT_EQ(data->resources.size(), 8u);
    for (const auto& [id, r] : data->resources) EXPECT_NE(r, nullptr) << id;
    auto hero = std::dynamic_pointer_cast<ActorType>(data->resourceMap.at("Hero"));
    ASSERT_NE(hero, nullptr);
    EXPECT_NE(hero->getSprite(), nullptr);
    EXPECT_EQ(hero->behaviorValues->keys(), (std::vector<std::string>{"10", "12"}));
    EXPECT_EQ(hero->getSprite()->animations.at(1)->physicsShapes.size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<Tileset>(data->getResource(6))->tiles.size(), 5u);
    EXPECT_EQ(data->behaviors.size(), 4u);
    EXPECT_TRUE(data->behaviors.at(12)->isEvent);
    // The converted values are dropped; the point is to convert each attribute once, so that a bad
    // value leaves a trace for the final check to find.
    for (const auto& [id, b] : data->behaviors)
        for (const auto& [key, a] : b->attributes->entries()) a.as<Attribute>()->getRealValue();
    // The colour does not fit a signed 32-bit integer as a positive number, so the expected value
    // is its wrapped form, -65536.
    EXPECT_EQ(data->behaviors.at(10)->attributes->get("8").as<Attribute>()->getRealValue().asInt(),
              int32_t(0xFFFF0000u));
    EXPECT_TRUE(trace.lines().empty());
}
