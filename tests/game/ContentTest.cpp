// The game's runnable folder made by the content tool: every file the
// game's asset loader asks for is there, the program starts on it without a
// complaint and leads from its first scene, the splash, to the title.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "../engine/behavior/BehaviorListCheck.h"
#include "GameFixture.h"
#include "ProgramRun.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "game/assets/AssetList.h"

namespace fs = std::filesystem;

namespace game_test {

namespace {

const fs::path kGame = YORVANE_GAME_DIR;

TEST(GameContent, EveryListedFileIsThereAtEachScale)
{
    for (const char* scale : {"1x", "2x", "3x"}) {
        int missing = 0;
        for (const scripts::AssetList::File& f : scripts::AssetList::files())
            if (!fs::exists(kGame / "assets/graphics" / scale / f.name) && ++missing < 5)
                ADD_FAILURE() << scale << "/" << f.name << " is missing";
        EXPECT_EQ(missing, 0) << scale;
    }
}

TEST(GameContent, TheBehaviourListAgreesWithTheRegisteredClasses)
{
    EXPECT_THAT(brisane::test::checkBehaviorList((kGame / "assets/data/behaviors.xml").string()), testing::IsEmpty());
}

TEST(GameContent, TheProgramStartsWithoutAComplaintAndReachesTheTitle)
{
    const ProgramRun r = ProgramRun::play({.frames = 400, .env = {{"YORVANE_FIXED_STEP_MS", "16"}}});
    EXPECT_TRUE(r.exitedCleanly()) << r.err;
    EXPECT_NE(r.out.find("Engine Scale: 3x"), std::string::npos) << r.out;
    EXPECT_THAT(r.scenes(), testing::Contains(44)) << r.out;
    EXPECT_THAT(r.complaints(), testing::IsEmpty()) << r.out;
}

using GameHarness = GameFixture;

TEST_F(GameHarness, RunsFixedStepsFromAFixedSeed)
{
    start(46);
    const int at = now();
    step(7);
    EXPECT_EQ(now(), at + 7);
    EXPECT_EQ(engine().stepCount, now());
    std::mt19937 seeded(SEED);
    EXPECT_EQ(brisane::Engine::random(), std::uniform_real_distribution<double>(0, 1)(seeded));
}

TEST_F(GameHarness, RecordsAttributesAndSaves)
{
    start(46, {{"Coin", 3}});
    EXPECT_EQ(engine().getGameAttribute("Coin").asInt(), 3);
    engine().setGameAttribute("Coin", 4);
    step();
    ASSERT_FALSE(attributes.empty());
    EXPECT_EQ(attributes.back().name, "Coin");
    EXPECT_EQ(attributes.back().text, "4");
    EXPECT_EQ(attributes.back().step, now());
    brisane::Script::saveGame("mySave");
    step();
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].step, now());
}

} // namespace

} // namespace game_test
