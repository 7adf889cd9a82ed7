// The scripting interface on game attributes, save files and atlas
// requests: the exact save texts, round trips, hostile and truncated saves,
// a crash between writing and renaming, refused names.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "../io/GameDataFixture.h"
#include "engine/behavior/Script.h"
#include "engine/models/Atlas.h"
#include "framework/rt/Serializer.h"
#include "framework/rt/Trace.h"
#include "framework/system/Clock.h"
#include "framework/system/SharedObject.h"
#include "framework/tween/Actuate.h"

using namespace brisane;
namespace fs = std::filesystem;

namespace {

const char* const kScript = "com.brisane.behavior.Script";

class ScriptGame : public test::GameDataTest {
protected:
    std::shared_ptr<Engine> engine = std::make_shared<Engine>();
    fs::path folder;
    fw::TraceCapture traces;
    std::vector<bool> results; // what onComplete was told, in order

    void SetUp() override
    {
        GameDataTest::SetUp();
        // A folder of its own: other builds may run the same test at the same time.
        folder = fs::temp_directory_path() /
                 ("yorvane-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(std::random_device{}()));
        fs::remove_all(folder);
        fw::SharedObject::setStorageFolder(folder.string());
        Engine::engine = engine;
        Script::engine = engine.get();
        engine->gameAttributes = fw::newStringMap();
    }
    void TearDown() override
    {
        fw::SharedObject::setStorageFolder("");
        fs::remove_all(folder);
        Script::resetStatics();
        Engine::resetStatics();
        GameDataTest::TearDown();
    }

    fw::Callable onComplete()
    {
        return [this](bool ok) { results.push_back(ok); };
    }
    fs::path file(const std::string& suffix = "", const std::string& name = "mySave")
    {
        return folder / (name + ".sol" + suffix);
    }
    std::string read(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
    void write(const fs::path& p, const std::string& text)
    {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    void attributes(std::initializer_list<std::pair<std::string, fw::Dynamic>> values)
    {
        engine->gameAttributes = fw::newStringMap();
        for (const auto& [k, v] : values) engine->gameAttributes->set(k, v);
    }
    fw::Dynamic attribute(const std::string& name) { return Script::getGameAttribute(name); }
};

} // namespace

TEST_F(ScriptGame, SavesHoldTheExactTexts)
{
    struct Case {
        std::vector<std::pair<std::string, fw::Dynamic>> values;
        std::string text;
    };
    const Case cases[] = {
        {{{"Coins", 12}}, "oy5:Coinsi12g"},
        {{{"A", "x"}, {"B", "x"}}, "oy1:Ay1:xy1:BR1g"},
        {{{"L", fw::newArray({1, {}, {}, "x"})}}, "oy1:Lai1u2y1:xhg"},
        {{{"L", fw::newArray({1, {}, 2})}}, "oy1:Lai1ni2hg"},
        {{{"T", "a b"}}, "oy1:Ty5:a%20bg"},
        {{{"F", 2.5}, {"I", -3}, {"Y", true}, {"N", false}, {"Z", 0}, {"U", {}}},
         "oy1:Fd2.5y1:Ii-3y1:Yty1:Nfy1:Zzy1:Ung"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        fs::remove_all(folder);
        engine->gameAttributes = fw::newStringMap();
        for (const auto& [k, v] : c.values) engine->gameAttributes->set(k, v);
        Script::saveGame("mySave", onComplete());
        EXPECT_EQ(read(file()), c.text);
    }
    EXPECT_EQ(results, std::vector<bool>(std::size(cases), true));
}

TEST_F(ScriptGame, EveryKindComesBackFromASave)
{
    auto map = fw::newStringMap();
    map->set("deep", fw::newArray({fw::newArray({"x"}), 1.25}));
    auto intMap = fw::newIntMap();
    intMap->set(-2, "minus");
    intMap->set(7, fw::newArray());
    auto anon = fw::newAnon({{"name", "Kappa"}, {"hp", 3}});
    attributes({{"null", {}},
                {"yes", true},
                {"int", -2147483647 - 1},
                {"float", 0.1},
                {"nan", std::nan("")},
                {"inf", HUGE_VAL},
                {"-inf", -HUGE_VAL},
                {"text", "Fünf / 5% \"q\""},
                {"empty", ""},
                {"list", fw::newArray({{}, {}, {}, 1, "x", "x"})},
                {"map", map},
                {"intMap", intMap},
                {"anon", anon}});
    const std::string before = fw::Serializer::run(engine->gameAttributes);
    Script::saveGame("mySave", onComplete());
    engine->gameAttributes = fw::newStringMap();
    Script::loadGame("mySave", onComplete());
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    EXPECT_EQ(fw::Serializer::run(engine->gameAttributes), before);
    EXPECT_TRUE(attribute("int").isInt());
    EXPECT_TRUE(attribute("float").isFloat());
    EXPECT_TRUE(std::isnan(attribute("nan").asFloat()));
    EXPECT_EQ(attribute("text").asString(), "Fünf / 5% \"q\"");
}

TEST_F(ScriptGame, ASaveUpdatesTheFileAndLoadingMerges)
{
    // No save yet: nothing changes, and that is a success.
    attributes({{"Coins", 5}});
    Script::loadGame("mySave", onComplete());
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(attribute("Coins").toInt(), 5);
    EXPECT_FALSE(fs::exists(file()));

    attributes({{"Coins", 12}, {"Cat", true}});
    Script::saveGame("mySave");
    engine->gameAttributes->remove("Cat");
    Script::setGameAttribute("Coins", 13);
    Script::saveGame("mySave");
    EXPECT_EQ(read(file()), "oy5:Coinsi13y3:Cattg"); // the removed attribute stays in the file
    EXPECT_EQ(read(file(".bak")), "oy5:Coinsi12y3:Cattg");

    attributes({{"Coins", 1}, {"Lives", 3}});
    fw::Registry::get().callStatic(kScript, "loadGame", std::vector<fw::Dynamic>{"mySave", {}});
    EXPECT_EQ(attribute("Coins").toInt(), 13);
    EXPECT_TRUE(attribute("Cat").asBool());
    EXPECT_EQ(attribute("Lives").toInt(), 3); // not in the save: kept
    EXPECT_TRUE(attribute("Nothing").isNull());
}

TEST_F(ScriptGame, HostileAndTruncatedSavesGiveWayToTheBackup)
{
    const std::string good = "oy5:Coinsi12g";
    const std::string hostile[] = {
        "oy5:Coinsi12",                     // cut short
        "oy5:Coins",                        // cut after a name
        "oy99999999:Coinsi12g",             // a length beyond the text
        "oy5:CoinsR7g",                     // a reference to no text
        "oy1:Lau999999999hg",               // a run of nulls beyond any budget
        "oy1:Lal" + std::string(5000, 'a'), // nesting beyond the bound
        "oy5:Coinsi12gi3",                  // trailing data
        "oy5:Coinscy4:Evilg",               // a class built by name
        "ai1h",                             // not an object
        "oy5:Coinsi99999999999g",           // an integer out of range
    };
    for (const auto& text : hostile) {
        SCOPED_TRACE(text.substr(0, 40));
        fs::remove_all(folder);
        attributes({{"Coins", 12}});
        Script::saveGame("mySave");
        Script::saveGame("mySave"); // the previous save is kept as the backup
        write(file(), text);
        traces.clear();
        results.clear();

        attributes({{"Coins", 5}});
        Script::loadGame("mySave", onComplete());
        // The backup's values are loaded in its place, and the trace says so.
        EXPECT_EQ(results, std::vector<bool>{true});
        EXPECT_EQ(attribute("Coins").toInt(), 12);
        EXPECT_TRUE(traces.contains("Could not unserialize SharedObject: mySave"));
        EXPECT_TRUE(traces.contains("Loaded the backup"));
        // The unreadable save is moved aside, the backup stays as it was.
        EXPECT_EQ(read(file(".corrupt")), text);
        EXPECT_EQ(read(file(".bak")), good);

        // The next save writes a fresh file and leaves both alone.
        attributes({{"Coins", 13}});
        Script::saveGame("mySave", onComplete());
        EXPECT_EQ(results.back(), true);
        EXPECT_EQ(read(file()), "oy5:Coinsi13g");
        EXPECT_EQ(read(file(".corrupt")), text);
        EXPECT_EQ(read(file(".bak")), good);
    }

    // Without a backup an unreadable save is a failed load.
    write(file("", "opts"), "oy3:vol");
    results.clear();
    EXPECT_TRUE(Script::loadData("opts", "vol", onComplete()).isNull());
    EXPECT_EQ(results, std::vector<bool>{false});
}

// A saved value that cannot stand for the number an attribute holds would
// spoil it, and every later save: it is reported with the save and the key,
// and the attribute keeps its number.
TEST_F(ScriptGame, ASavedValueOfTheWrongKindForANumberIsReportedAndLeftOut)
{
    write(file(), "oy5:Coinsy3:abcy5:Livesky5:Scorei7y4:Namey3:Bobg");
    attributes({{"Coins", 50}, {"Lives", 3.5}, {"Score", 0}, {"Name", "Ann"}});
    Script::loadGame("mySave", onComplete());
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(attribute("Coins").toInt(), 50);
    EXPECT_EQ(attribute("Lives").toFloat(), 3.5);
    EXPECT_EQ(attribute("Score").toInt(), 7);
    EXPECT_EQ(attribute("Name").toString(), "Bob"); // a text in a text's place
    EXPECT_TRUE(traces.contains(R"(Save mySave: "Coins" holds the text "abc" where a number is kept; 50 stays)"));
    EXPECT_TRUE(traces.contains(R"(Save mySave: "Lives" holds NaN where a number is kept; 3.5 stays)"));
    // The next save mends the file.
    Script::saveGame("mySave");
    EXPECT_EQ(read(file()), "oy5:Coinsi50y5:Livesd3.5y5:Scorei7y4:Namey3:Bobg");
}

TEST_F(ScriptGame, ACrashBetweenWriteAndRenameLeavesTheOldSave)
{
    attributes({{"Coins", 12}});
    Script::saveGame("mySave");
    // The process died after writing the new text but before renaming it.
    write(file(".tmp"), "oy5:Coinsi4");
    attributes({{"Coins", 1}});
    Script::loadGame("mySave", onComplete());
    EXPECT_EQ(attribute("Coins").toInt(), 12);

    // The next save goes through in spite of the leftover.
    Script::setGameAttribute("Coins", 20);
    Script::saveGame("mySave", onComplete());
    EXPECT_EQ(read(file()), "oy5:Coinsi20g");
    EXPECT_FALSE(fs::exists(file(".tmp")));

    // A write that fails keeps the old save whole and reports false.
    fs::create_directories(file(".tmp")); // the temporary file cannot be made
    Script::setGameAttribute("Coins", 21);
    Script::saveGame("mySave", onComplete());
    // An attribute that cannot be encoded fails the same way.
    fs::remove_all(file(".tmp"));
    Script::setGameAttribute("Fn", fw::fn([](std::span<const fw::Dynamic>) { return fw::Dynamic(); }));
    Script::saveGame("mySave", onComplete());
    EXPECT_EQ(results, (std::vector<bool>{true, true, false, false}));
    EXPECT_TRUE(traces.contains("Error: Failed to flush save file: "));
    EXPECT_TRUE(traces.contains("Cannot serialize function"));
    EXPECT_EQ(read(file()), "oy5:Coinsi20g");
    EXPECT_EQ(attribute("Coins").toInt(), 21); // the attributes themselves are unchanged
}

TEST_F(ScriptGame, NamesThatAreNoFileNamesAreRefused)
{
    attributes({{"Coins", 12}});
    for (const std::string name : {"../evil", "a/b", "", "x y", "..", "C:\\save", "caf\xC3\xA9"}) {
        SCOPED_TRACE(name);
        traces.clear();
        results.clear();
        Script::saveGame(name, onComplete());
        Script::loadGame(name, onComplete());
        Script::saveData(name, "k", 1, onComplete());
        EXPECT_TRUE(Script::loadData(name, "k", onComplete()).isNull());
        EXPECT_FALSE(Script::checkData(name, "k"));
        EXPECT_EQ(results, std::vector<bool>(4, false));
        EXPECT_TRUE(traces.contains("Refused save name"));
    }
    EXPECT_FALSE(fs::exists(folder.parent_path() / "evil.sol"));
    EXPECT_EQ(attribute("Coins").toInt(), 12);
}

TEST_F(ScriptGame, SingleValuesInSaves)
{
    EXPECT_TRUE(Script::loadData("opts", "vol", onComplete()).isNull()); // no save yet
    EXPECT_FALSE(Script::checkData("opts", "vol"));
    Script::saveData("opts", "vol", 0.5, onComplete());
    Script::saveData("opts", "none", {});
    fw::Registry::get().callStatic(kScript, "saveData", std::vector<fw::Dynamic>{"opts", "name", "Ann"});
    EXPECT_EQ(Script::loadData("opts", "vol").asFloat(), 0.5);
    EXPECT_TRUE(Script::checkData("opts", "vol"));
    EXPECT_FALSE(Script::checkData("opts", "none"));
    EXPECT_FALSE(Script::checkData("opts", "other"));
    EXPECT_EQ(read(file("", "opts")), "oy3:vold0.5y4:noneny4:namey3:Anng");
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
}

// ---- atlas requests over a running engine ----------------------------------------------------

namespace {

class ScriptAtlases : public test::GameDataTest {
protected:
    std::shared_ptr<Engine> engine;
    fw::TraceCapture traces;
    int now = 1000;

    void SetUp() override
    {
        GameDataTest::SetUp();
        fw::Clock::setSource([this] { return now; });
        assets->files[Data::GAME_FILE] =
            test::gameXml(R"(<atlas id="1" name="Always" allScenes="true" members=""/>)"
                          R"(<atlas id="5" name="Extra" allScenes="false" members=""/>)"
                          R"(<atlas id="6" name="More" allScenes="false" members=""/>)",
                          "", "", "", R"(defaultSceneID="1")");
        assets->files[Data::SCENE_FILE] = R"(<scenes><scene id="1" name="One"/><scene id="2" name="Two"/></scenes>)";
        engine = std::make_shared<Engine>();
        Engine::engine = engine;
        Script::engine = engine.get();
        engine->begin(1);
    }
    void TearDown() override
    {
        engine->cleanup();
        engine.reset();
        fw::Actuate::reset();
        fw::Clock::reset();
        Script::resetStatics();
        Engine::resetStatics();
        GameDataTest::TearDown();
    }
    void switchTo(int sceneID)
    {
        Script::switchScene(sceneID);
        now += 16;
        engine->onUpdate(nullptr);
    }
};

} // namespace

TEST_F(ScriptAtlases, RequestsActAtTheNextSwitchAndUnloadWins)
{
    EXPECT_TRUE(Script::atlasIsLoaded(1));
    EXPECT_FALSE(Script::atlasIsLoaded(99));
    Script::loadAtlas(5);
    Script::unloadAtlas(5);
    fw::Registry::get().callStatic(kScript, "loadAtlas", std::vector<fw::Dynamic>{6});
    EXPECT_FALSE(Script::atlasIsLoaded(6)); // not before the switch
    switchTo(2);
    EXPECT_FALSE(Script::atlasIsLoaded(5));
    EXPECT_TRUE(Script::atlasIsLoaded(6));
    EXPECT_TRUE(fw::Registry::get().callStatic(kScript, "atlasIsLoaded", std::vector<fw::Dynamic>{"6"}).asBool());
}
