#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "framework/display/BitmapData.h"
#include "framework/display/KeyboardEvent.h"
#include "framework/rt/Object.h"
#include "framework/rt/Trace.h"
#include "framework/system/Assets.h"
#include "game/assets/AssetList.h"
#include "game/assets/MyAssets.h"

using scripts::MyAssets;

namespace {

// Answers every asset but the missing ones and records each request.
class RecordingAssets : public fw::AssetLibrary {
public:
    // Only exists() looks at this set. getText() would still answer for an id listed here, so a
    // missing file shows only through the existence check.
    std::set<std::string> missing;
    // Mutable because the library's query functions are const and still have to log their calls.
    mutable std::vector<std::string> requests; // "IMAGE path" or "TEXT path"

    bool exists(const std::string& id, std::optional<fw::AssetType>) const override { return !missing.count(id); }
    std::optional<std::string> getPath(const std::string& id) const override { return id; }
    std::optional<std::vector<uint8_t>> getBytes(const std::string&) const override { return std::nullopt; }
    std::optional<std::string> getText(const std::string& id) const override
    {
        requests.push_back("TEXT " + id);
        // The answer contains its own path, so the value stored under a key shows which file was
        // read for it.
        return "description of " + id;
    }
    std::shared_ptr<fw::BitmapData> getBitmapData(const std::string& id) const override
    {
        requests.push_back("IMAGE " + id);
        return std::make_shared<fw::BitmapData>(1, 1);
    }
    std::vector<std::string> list(std::optional<fw::AssetType>) const override { return {}; }
};

class MyAssetsTest : public ::testing::Test {
protected:
    // Shared with the asset registry, so a test can still change what is missing and read the
    // request log after registration.
    std::shared_ptr<RecordingAssets> library = std::make_shared<RecordingAssets>();
    std::vector<int> progress;

    void SetUp() override
    {
        brisane::Input::resetStatics();
        // The scale names the folder in the asset paths, as in assets/graphics/3x/font-782.fnt. A
        // test of another scale must change it before loadResources runs.
        brisane::Engine::IMG_BASE = "3x";
        fw::Assets::registerLibrary("default", library);
        // The listener captures this fixture, so TearDown must drop it before the fixture is
        // destroyed.
        MyAssets::progressListener = [this](int p) { progress.push_back(p); };
    }
    void TearDown() override
    {
        MyAssets::progressListener = nullptr;
        fw::Assets::reset();
        brisane::Engine::IMG_BASE.clear();
        brisane::Input::resetStatics();
    }

    // Reads the bound key codes back from the control map. A control whose value is not an array
    // gives an empty list, which fails the comparison instead of stopping the run.
    static std::vector<int> keysOf(const std::string& control)
    {
        std::vector<int> out;
        fw::Dynamic keys = brisane::Input::getControlMap()->get(control);
        if (keys.isArray())
            for (const fw::Dynamic& k : *keys.asArray()) out.push_back(k.asInt());
        return out;
    }
    // Hands a constructed event straight to the static key handlers, so no window or event loop is
    // involved.
    static void key(const std::string& type, int code)
    {
        fw::KeyboardEvent e(type, code);
        type == fw::KeyboardEvent::KEY_DOWN ? brisane::Input::onKeyDown(e) : brisane::Input::onKeyUp(e);
    }
};

TEST_F(MyAssetsTest, ConfigurationIsReadByNameInItsOrder)
{
    const fw::ClassInfo* info = fw::Registry::get().find("scripts.MyAssets");
    ASSERT_NE(info, nullptr);
    // Vectors are compared, so the order of the names counts as well as the names themselves.
    EXPECT_EQ(info->staticNames(),
              (std::vector<std::string>{"landscape", "autorotate", "scaleMode", "stageWidth", "stageHeight",
                                        "initSceneID", "physicsMode", "gameScale", "gameImageBase", "antialias",
                                        "pixelsnap", "startInFullScreen", "adPositionBottom", "testAds", "whirlID",
                                        "whirlID1", "ioswhirlID", "ioswhirlID1", "cpmstarID", "newgroundsID",
                                        "newgroundsKey", "releaseMode", "showConsole", "debugDraw", "always1x",
                                        "maxScale", "disableBackButton", "androidPublicKey"}));
    // Names left out of this table, such as cpmstarID, are checked for presence and order above
    // but not for their value.
    const std::map<std::string, fw::Dynamic> values = {
        {"landscape", true},       {"autorotate", true},         {"scaleMode", 3},
        {"stageWidth", 400},       {"stageHeight", 220},         {"initSceneID", 18},
        {"physicsMode", 0},        {"gameScale", 3.0},           {"gameImageBase", "3x"},
        {"antialias", false},      {"pixelsnap", true},          {"startInFullScreen", false},
        {"adPositionBottom", true}, {"testAds", false},          {"releaseMode", true},
        {"showConsole", false},    {"debugDraw", false},         {"always1x", false},
        {"maxScale", 1.0},         {"disableBackButton", false}, {"newgroundsKey", ""},
        {"androidPublicKey", ""}};
    for (const auto& [name, want] : values) {
        fw::Dynamic got = brisane::Config::get(name);
        // The kind is compared besides the value: gameScale has to be the floating-point 3.0 and
        // scaleMode the integer 3.
        EXPECT_TRUE(got.sameAs(want) && got.kind() == want.kind()) << name << " = " << got.toString();
    }
    EXPECT_TRUE(brisane::Config::get("whirlID").isString());
    // An unknown name gives null and is not an error.
    EXPECT_TRUE(brisane::Config::get("tileSize").isNull());
    EXPECT_TRUE(brisane::Config::get("").isNull());
}

TEST_F(MyAssetsTest, TheScreenSetUpsStageSizeIsWhatTheNameGives)
{
    brisane::Config::set("stageWidth", 600);
    EXPECT_EQ(MyAssets::stageWidth, 600);
    EXPECT_EQ(fw::Registry::get().getStatic("scripts.MyAssets", "stageWidth").asInt(), 600);
    // Nothing in TearDown restores configuration values, and the test of the configuration expects
    // 400, so the width is put back here.
    brisane::Config::set("stageWidth", 400);
}

TEST_F(MyAssetsTest, TheConstructorBindsEveryControlReplacingEarlierBindings)
{
    // Key 99 is in none of the expected lists. If the constructor added to a binding instead of
    // replacing it, "enter" would come out as 99, 13, 27.
    brisane::Input::define("enter", fw::newArray({fw::Dynamic(99)}));
    brisane::Input::define("iSHIFT", fw::newArray({fw::Dynamic(16)}));
    // Created by its class name through the registry, then cast to show that the result can be
    // used as an asset loader.
    auto loader = fw::Registry::get().create("scripts.MyAssets");
    ASSERT_NE(dynamic_cast<brisane::AssetLoader*>(loader.get()), nullptr);
    const std::map<std::string, std::vector<int>> want = {
        {"up", {38, 87}},     {"down", {40, 83}},    {"left", {37, 65}},      {"right", {39, 68}},
        {"action1", {32, 88}}, {"action2", {16, 90}}, {"enter", {13, 27}},     {"Player 2 Jumpi", {73}},
        {"Player 2 Left", {74}}, {"Player 2 Right", {76}}, {"Player 2 Down", {75}}, {"iSHIFT", {16}}};
    for (const auto& [control, keys] : want) EXPECT_EQ(keysOf(control), keys) << control;
    // With the size equal to the twelve controls listed, a control beyond these would be noticed
    // too. Key 16 rightly serves two of them, "action2" and "iSHIFT".
    EXPECT_EQ(brisane::Input::getControlMap()->size(), want.size());
}

TEST_F(MyAssetsTest, EscapeActsAsEnterAndShiftAsTheSecondAction)
{
    // Constructing the loader is enough to bind the keys; no resources are loaded here.
    MyAssets loader;
    for (const auto& [code, control] : std::vector<std::pair<int, std::string>>{{27, "enter"}, {13, "enter"},
                                                                                 {16, "action2"}, {90, "action2"}}) {
        key(fw::KeyboardEvent::KEY_DOWN, code);
        EXPECT_TRUE(brisane::Input::pressed(control)) << code;
        EXPECT_TRUE(brisane::Input::check(control)) << code;
        key(fw::KeyboardEvent::KEY_UP, code);
        // Input moves on by a frame after the release. The next pass may press another key of the
        // same control, as 13 after 27, and needs to find it up.
        brisane::Input::update();
        EXPECT_FALSE(brisane::Input::check(control)) << code;
    }
}

TEST_F(MyAssetsTest, EntersEveryFileOfTheScaleInUseInListOrderAndReadsOnlyTheTexts)
{
    brisane::Engine::IMG_BASE = "1.5x";
    MyAssets loader;
    auto assets = fw::newStringMap();
    loader.loadResources(assets);

    // The pictures are left to their atlases: only the font descriptions are read.
    ASSERT_EQ(library->requests.size(), 9u);
    // A search limited to position 0 can match only at the start, so this is a prefix test. A
    // request for a picture would fail it as well, since it begins with "IMAGE".
    for (const std::string& r : library->requests) EXPECT_EQ(r.rfind("TEXT assets/graphics/1.5x/font-", 0), 0u) << r;
    EXPECT_EQ(assets->keys().front(), "1-32.png");
    EXPECT_EQ(assets->keys().back(), "2427-1.png");
    EXPECT_EQ(assets->size(), 859u);

    // Keys in the order they were stored.
    const std::vector<std::string> keys = assets->keys();
    // Position of a key in storing order. An absent key gives 859, the number of keys, not an
    // error.
    auto at = [&](const std::string& k) { return std::find(keys.begin(), keys.end(), k) - keys.begin(); };
    EXPECT_EQ(at("51.fnt") + 1, at("51.png"));
    EXPECT_EQ(assets->get("51.fnt").asString(), "description of assets/graphics/1.5x/font-51.fnt");
    EXPECT_TRUE(assets->exists("51.png"));
    // Pictures are entered as keys with a null value, so exists() and get() have to be checked
    // separately.
    EXPECT_TRUE(assets->get("51.png").isNull());
    EXPECT_EQ(at("2-2.png") + 1, at("2.png"));
    EXPECT_EQ(at("1-31.png") + 1, at("2-2.png"));
    // Frames 0 to 31 must lie next to each other in number order: 529-31.png stands 31 places
    // after 529-0.png.
    for (int f = 0; f < 32; ++f) EXPECT_EQ(at("529-" + std::to_string(f) + ".png"), at("529-0.png") + f);
    EXPECT_FALSE(assets->exists("529-32.png"));
    // A sprite with only animation 0, and one whose only animation is 1.
    EXPECT_TRUE(assets->exists("55-0.png"));
    EXPECT_FALSE(assets->exists("55-1.png"));
    EXPECT_TRUE(assets->exists("538-1.png"));
    EXPECT_FALSE(assets->exists("538-0.png"));
    EXPECT_EQ(at("538-1.png") + 1, at("540-2.png"));
}

TEST_F(MyAssetsTest, OneProgressStepPerResource)
{
    MyAssets loader;
    loader.loadResources(fw::newStringMap());
    ASSERT_EQ(progress.size(), size_t(scripts::AssetList::RESOURCE_COUNT));
    EXPECT_EQ(progress.front(), 15);
    // Progress is a whole number, so many resources share one value: the first 46 reports say 15,
    // and the one at index 46 is the first to say 16.
    EXPECT_EQ(progress[45], 15);
    EXPECT_EQ(progress[46], 16);
    EXPECT_EQ(progress.back(), 39);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

TEST_F(MyAssetsTest, AMissingFileIsStoredWithoutValueAndLoadingGoesOn)
{
    // The path has to carry the scale set in SetUp, otherwise it would match no request and
    // nothing would be missing.
    library->missing = {"assets/graphics/3x/font-782.fnt"};
    MyAssets loader;
    auto assets = fw::newStringMap();
    fw::TraceCapture trace;
    loader.loadResources(assets);
    // The key is stored even without its file, so the count is the same as in a complete load.
    EXPECT_EQ(assets->size(), 859u);
    EXPECT_TRUE(assets->exists("782.fnt"));
    EXPECT_TRUE(assets->get("782.fnt").isNull());
    EXPECT_EQ(assets->get("815.fnt").asString(), "description of assets/graphics/3x/font-815.fnt");
    EXPECT_EQ(trace.lines().size(), 1u);
    EXPECT_TRUE(trace.contains("font-782.fnt"));
    // The missing file still counts as a step, so the progress reaches its end.
    EXPECT_EQ(progress.size(), size_t(scripts::AssetList::RESOURCE_COUNT));
}

TEST_F(MyAssetsTest, TheSceneListHoldsTheGamesScenes)
{
    MyAssets loader;
    auto scenes = fw::newIntMap();
    loader.loadScenes(scenes);
    EXPECT_EQ(scenes->size(), 87u);
    EXPECT_EQ(scenes->get(18).asString(), "Logo Splash Screen");
    EXPECT_EQ(scenes->get(24).asString(), "Map");
    EXPECT_EQ(scenes->get(71).asString(), "Town01");
    EXPECT_EQ(scenes->get(1).asString(), "Field 01");
    EXPECT_EQ(scenes->get(120).asString(), "Cave 01 RIGHT 02");
    // Scene ids have gaps: 2 is unused, while 120 exists although there are only 87 scenes.
    EXPECT_TRUE(scenes->get(2).isNull());
    EXPECT_FALSE(scenes->exists(0));

    ASSERT_EQ(progress.size(), 87u);
    // The values fit 90 + 10 * i / 87 rounded down. Index 8 gives 80 / 87, still 90; index 9 gives
    // 90 / 87, so 91; index 78 gives 98, index 79 gives 99, and the last, 86, stays at 99.
    EXPECT_EQ(std::vector<int>(progress.begin(), progress.begin() + 10),
              (std::vector<int>{90, 90, 90, 90, 90, 90, 90, 90, 90, 91}));
    EXPECT_EQ(progress[78], 98);
    EXPECT_EQ(progress[79], 99);
    EXPECT_EQ(progress.back(), 99);
}

} // namespace
