// The real program's test hooks on the game's content: the record of the
// script classes a run made, with what the player met of each
// (YORVANE_CLASS_LOG), the start at a scene of the
// scene list (YORVANE_START_SCENE), and sounds that end by the fixed clock,
// so that a fast fixed-step run never runs out of channels and plays the
// same twice.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "ProgramRun.h"
#include "engine/behavior/Script.h"
#include "framework/rt/Object.h"

namespace fs = std::filesystem;

namespace game_test {

TEST(ProgramHooks, TheClassLogListsEveryScriptClassMadeSortedOnceWithWhatThePlayerMet)
{
    // The splash (18) hands on to the title (44) after a few seconds.
    const ProgramRun r = ProgramRun::play({.frames = 500});
    ASSERT_TRUE(r.exitedCleanly()) << r.err;
    ASSERT_THAT(r.scenes(), testing::Contains(44)) << r.out;
    EXPECT_TRUE(r.made("scripts.SceneEvents_18")) << testing::PrintToString(r.classes);
    EXPECT_TRUE(r.made("scripts.SceneEvents_44")) << testing::PrintToString(r.classes);
    // Each with the most the player met of it: the scene scripts of scenes that played are seen.
    EXPECT_TRUE(r.seen("scripts.SceneEvents_18"));
    EXPECT_TRUE(r.seen("scripts.SceneEvents_44"));
    for (const auto& [name, met] : r.met)
        EXPECT_THAT(met, testing::AnyOf("made", "seen", "touched")) << name;
    EXPECT_TRUE(std::is_sorted(r.classes.begin(), r.classes.end()));
    EXPECT_EQ(std::adjacent_find(r.classes.begin(), r.classes.end()), r.classes.end()) << "each name once";
    // Only scripts: the asset loader and the engine's own classes are made by name too.
    EXPECT_FALSE(r.made("scripts.MyAssets"));
    for (const std::string& name : r.classes) {
        const fw::ClassInfo* c = fw::Registry::get().find(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_TRUE(c->isA(brisane::Script::staticClassInfo())) << name;
    }
}

// Made is not met: at Field 01's start the goal gate far to the right is
// made but out of view, the coins beside her are seen; walking right into
// them, she touches them.
TEST(ProgramHooks, TheClassLogTellsMadeFromSeenFromTouched)
{
    const fs::path folder = fs::temp_directory_path() / ("yorvane-met-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path walk = folder / "walk.input";
    std::ofstream(walk) << "30 down Right\n";
    const ProgramRun still = ProgramRun::play({.frames = 100, .env = {{"YORVANE_START_SCENE", "1"}}});
    const ProgramRun walking = ProgramRun::play({.input = walk, .frames = 150, .env = {{"YORVANE_START_SCENE", "1"}}});
    fs::remove_all(folder);
    ASSERT_TRUE(still.exitedCleanly()) << still.err;
    ASSERT_TRUE(walking.exitedCleanly()) << walking.err;
    EXPECT_EQ(still.met.at("scripts.Design_228_228_GoalHit"), "made");
    EXPECT_EQ(still.met.at("scripts.Design_27_27_CoinPickup"), "seen");
    EXPECT_EQ(walking.met.at("scripts.Design_27_27_CoinPickup"), "touched");
    EXPECT_EQ(walking.met.at("scripts.SceneEvents_1"), "seen");
}

TEST(ProgramHooks, AClassLogThatCannotBeWrittenEndsTheRunWithCodeOne)
{
    const ProgramRun r = ProgramRun::play({.frames = 20, .env = {{"YORVANE_CLASS_LOG", "/nonexistent-folder/classes"}}});
    EXPECT_EQ(r.code, 1);
    EXPECT_THAT(r.err, testing::HasSubstr("YORVANE_CLASS_LOG: could not write \"/nonexistent-folder/classes\""));
}

TEST(ProgramHooks, TheGameStartsAtTheSceneAsked)
{
    const ProgramRun r = ProgramRun::play({.frames = 100, .env = {{"YORVANE_START_SCENE", "24"}}});
    ASSERT_TRUE(r.exitedCleanly()) << r.err;
    EXPECT_TRUE(r.made("scripts.SceneEvents_24")) << testing::PrintToString(r.classes);
    EXPECT_FALSE(r.made("scripts.SceneEvents_18")) << "the splash was not played";
    EXPECT_THAT(r.complaints(), testing::IsEmpty());
}

TEST(ProgramHooks, AStartSceneThatIsNotListedEndsTheRunWithCodeOneAndSaysWhy)
{
    const struct {
        const char* value;
        const char* why;
    } cases[] = {
        {"9999", "assets/data/scenes.xml has no scene 9999"},
        {"-1", "assets/data/scenes.xml has no scene -1"},
        {"map", "expected the ID of a scene of assets/data/scenes.xml, got \"map\""},
        {"24x", "expected the ID of a scene of assets/data/scenes.xml, got \"24x\""},
        {"99999999999", "expected the ID of a scene of assets/data/scenes.xml, got \"99999999999\""},
    };
    for (const auto& c : cases) {
        const ProgramRun r = ProgramRun::play({.frames = 100, .env = {{"YORVANE_START_SCENE", c.value}}});
        EXPECT_EQ(r.code, 1) << c.value;
        EXPECT_THAT(r.err, testing::HasSubstr(std::string("YORVANE_START_SCENE: ") + c.why)) << c.value;
        EXPECT_TRUE(r.classes.empty()) << c.value << ": no scene was started";
    }
}

// The program moves into its own folder; relative paths of the hooks are
// still taken from the folder it was started in (the run's own folder).
TEST(ProgramHooks, RelativePathsAreTakenFromTheFolderTheProgramStartedIn)
{
    // The save beside Field 01's replay has progress: the title offers
    // "continue", which leads to the map (24), only when the save is read.
    const ProgramRun r = ProgramRun::play({.input = levelInput(1),
                                           .save = levelSave(1),
                                           .frames = 1100,
                                           .env = {{"YORVANE_SAVE_DIR", "saves"},
                                                   {"YORVANE_STATE_HASH", "hash"},
                                                   {"YORVANE_SCREENSHOT", "shot.png"}}});
    ASSERT_TRUE(r.exitedCleanly()) << r.err;
    EXPECT_THAT(r.scenes(), testing::ElementsAre(44, 24)) << "the save was read from the run's folder";
    EXPECT_THAT(r.hash, testing::MatchesRegex("[0-9a-f]{16}\n")) << "the fingerprint is in the run's folder";
    // Headless, the screenshot is skipped, naming where it would go.
    EXPECT_THAT(r.err, testing::HasSubstr("Screenshot \"" + (r.saves.parent_path() / "shot.png").string() + "\" skipped"));
}

TEST(ProgramHooks, AHookValueThatCannotBeUsedEndsTheRunWithCodeOneAndSaysWhy)
{
    const struct {
        const char* name;
        const char* value;
        const char* why;
    } cases[] = {
        {"YORVANE_STATE_HASH", "/nonexistent-folder/hash",
         "YORVANE_STATE_HASH: could not write \"/nonexistent-folder/hash\": No such file or directory"},
        {"YORVANE_FRAMES", "10 ", "YORVANE_FRAMES: expected a whole number of frames from 0 (no limit)"},
        {"YORVANE_FRAMES", " 10", "got \" 10\""},
        {"YORVANE_FRAMES", "-5", "got \"-5\""},
        {"YORVANE_FRAMES", "1e3", "got \"1e3\""},
        {"YORVANE_FRAMES", "ten", "got \"ten\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=\"" + c.value + "\"");
        const ProgramRun r = ProgramRun::play({.frames = 20, .env = {{c.name, c.value}}});
        EXPECT_EQ(r.code, 1);
        EXPECT_THAT(r.err, testing::HasSubstr(c.why));
    }
}

TEST(ProgramHooks, UnderTheFixedClockRandomScenesRepeatExactly)
{
    // The Festival (84) and the coin-dodging arenas draw random numbers every
    // few frames: two runs of each end in the same state.
    for (const char* scene : {"84", "50"}) {
        const auto once = [&] {
            return ProgramRun::play({.frames = 1500, .env = {{"YORVANE_START_SCENE", scene}}});
        };
        const ProgramRun a = once(), b = once();
        ASSERT_TRUE(a.exitedCleanly()) << a.err;
        ASSERT_FALSE(a.hash.empty());
        EXPECT_EQ(a.hash, b.hash) << "scene " << scene;
    }
}

} // namespace game_test
