// The open levels played in the harness: each scene loads and runs with the
// player in it, and the level frame's start, exits, pit and checkpoint
// restore act as a player would see them.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "LevelFixture.h"
#include "engine/Engine.h"
#include "engine/models/scene/layers/RegularLayer.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "engine/models/scene/layers/RegularLayer.h"
#include "framework/rt/Reflect.h"

using brisane::Actor;

namespace game_test {

namespace {

constexpr int MAP = 24;

class Levels : public LevelFixture {};

struct LevelCase {
    int scene;
    int player; // the placed actor that is the player
};

class EachLevel : public Levels, public ::testing::WithParamInterface<LevelCase> {};

} // namespace

TEST_P(EachLevel, LoadsAndRunsThreeHundredFramesWithThePlayerInIt)
{
    const LevelCase c = GetParam();
    const std::string name = "scripts.SceneEvents_" + std::to_string(c.scene);
    EXPECT_NE(fw::Registry::get().find(name), nullptr) << name;
    start(c.scene);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].sceneID, c.scene);
    ASSERT_TRUE(actor(c.player));
    EXPECT_EQ(actor(c.player)->typeID, PLAYER_TYPE);
    step(300);
    EXPECT_FALSE(paused());
    complaintsFree();
}

INSTANTIATE_TEST_SUITE_P(OpenLevels, EachLevel,
                         ::testing::Values(LevelCase{1, 0}, LevelCase{109, 1}, LevelCase{12, 0}, LevelCase{26, 4},
                                           LevelCase{21, 0}, LevelCase{22, 1}, LevelCase{30, 0}, LevelCase{29, 0},
                                           LevelCase{6, 415}, LevelCase{36, 0}, LevelCase{82, 497}, LevelCase{83, 0},
                                           LevelCase{8, 0}, LevelCase{15, 0}, LevelCase{4, 0}, LevelCase{9, 0}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                             return "Scene" + std::to_string(info.param.scene);
                         });

// ---- the frame: exits, non-players, checkpoint restore --------------------------------

TEST_F(Levels, TheMapExitPausesFadesEveryChannelAndCirclesToTheMap)
{
    start(1);
    EXPECT_EQ(loops(1, 580), 1);
    moveInto(actor(0), 0);
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 10));
    EXPECT_TRUE(paused());
    const SceneSwitch s = switches[0];
    EXPECT_EQ(s.sceneID, MAP);
    EXPECT_EQ(s.leave, "com.brisane.graphics.transitions.CircleTransition");
    EXPECT_EQ(s.enter, "com.brisane.graphics.transitions.CircleTransition");
    EXPECT_DOUBLE_EQ(s.leaveSeconds, 2);
    EXPECT_DOUBLE_EQ(s.enterSeconds, 2);
    EXPECT_TRUE(s.accepted);
    const int fades = int(std::count_if(sounds.begin(), sounds.end(), [&](const SoundEvent& e) {
        return e.what == "fade out" && e.step == s.step;
    }));
    EXPECT_EQ(fades, brisane::Script::CHANNELS) << "every channel fades";
    ASSERT_TRUE(stepUntil([&] { return loads.size() == 2; }, 400));
    EXPECT_EQ(loads[1].sceneID, MAP);
}

TEST_F(Levels, ASceneEnteredThroughAPausingExitStartsUnpaused)
{
    start(1);
    moveInto(actor(0), 1); // the hidden way into the secret area
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 10));
    EXPECT_EQ(switches[0].sceneID, 109);
    EXPECT_DOUBLE_EQ(switches[0].leaveSeconds, 1);
    EXPECT_DOUBLE_EQ(switches[0].enterSeconds, 1);
    EXPECT_TRUE(paused());
    ASSERT_TRUE(stepUntil([&] { return loads.size() == 2; }, 300));
    EXPECT_EQ(loads[1].sceneID, 109);
    EXPECT_FALSE(paused());
    EXPECT_FALSE(actor(1)->isBehaviorEnabled("Camera Follow Player"));
    EXPECT_EQ(loops(1, 580), 1) << "the secret area starts no music of its own";
}

TEST_F(Levels, TheSaveAndLeaveExitClearsTheCheckpointInTheSave)
{
    start(109, {{"Checkpoint", true}, {"Player X", 50}, {"Player Y", 60}, {"Coin", 3}});
    EXPECT_EQ(game("Coin").asInt(), 3) << "the coins of Field 01 keep counting";
    moveInto(actor(1), 0);
    ASSERT_TRUE(stepUntil([&] { return !saves.empty(); }, 10));
    EXPECT_TRUE(paused());
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].sceneID, MAP);
    EXPECT_DOUBLE_EQ(switches[0].leaveSeconds, 2);
    // What the save holds comes back over other values.
    engine().setGameAttribute("Checkpoint", true);
    engine().setGameAttribute("Player X", 7);
    engine().setGameAttribute("Player Y", 8);
    brisane::Script::loadGame("mySave");
    EXPECT_FALSE(game("Checkpoint").asBool());
    EXPECT_EQ(game("Player X").toFloat(), 0);
    EXPECT_EQ(game("Player Y").toFloat(), 0);
}

struct RegionCase {
    int scene, region;
};

class NonPlayer : public Levels, public ::testing::WithParamInterface<RegionCase> {};

TEST_P(NonPlayer, InARegionChangesNothing)
{
    const RegionCase c = GetParam();
    start(c.scene);
    const double checkpointBefore = brisane::Script::asNumber(game("Checkpoint"));
    const auto box = brisane::Script::createRecycledActor(brisane::Script::getActorType(3008), 0, 0,
                                                          brisane::Script::FRONT);
    ASSERT_TRUE(box);
    box->makeAlwaysSimulate(); // regions off screen see it too
    moveInto(box, c.region);
    step(2);
    EXPECT_TRUE(brisane::Script::isInRegion(box, c.region)) << "the box did reach the region";
    step(3);
    EXPECT_TRUE(switches.empty());
    EXPECT_FALSE(paused());
    EXPECT_TRUE(saves.empty());
    EXPECT_EQ(brisane::Script::asNumber(game("Checkpoint")), checkpointBefore);
    // A drop puts it at the scene's bottom edge; a trap over a pool may let it sink a little on its own.
    EXPECT_LT(box->getY(), brisane::Script::getSceneHeight() - 10) << "not dropped out of the scene";
    EXPECT_TRUE(brisane::Script::getRegion(c.region)) << "a trap stays armed";
}

INSTANTIATE_TEST_SUITE_P(Regions, NonPlayer,
                         ::testing::Values(RegionCase{1, 0}, RegionCase{1, 1}, RegionCase{109, 0}, RegionCase{21, 0},
                                           RegionCase{21, 7}, RegionCase{12, 2}, RegionCase{12, 6},
                                           RegionCase{8, 5}, RegionCase{82, 1}, RegionCase{83, 0}),
                         [](const ::testing::TestParamInfo<RegionCase>& info) {
                             return "Scene" + std::to_string(info.param.scene) + "Region" +
                                    std::to_string(info.param.region);
                         });

TEST_F(Levels, TheCheckpointRestoreStartsThePlayerTwentyAboveTheSavedPlace)
{
    struct Case {
        fw::Dynamic checkpoint;
        bool restored;
    };
    for (const Case& c : {Case{true, true}, Case{1, true}, Case{false, false}, Case{0, false}}) {
        SCOPED_TRACE(c.checkpoint.toString());
        begin(6, {{"Checkpoint", c.checkpoint}, {"Player X", 600}, {"Player Y", 500}});
        const auto hero = actor(415);
        EXPECT_EQ(hero->getX(), c.restored ? 600 : 7172); // else where it is placed, at the top right
        EXPECT_EQ(hero->getY(), c.restored ? 480 : 248);
        restart();
    }
}

// Every level with a statue: restarted at it, the level keeps the coins
// saved there; entered without a checkpoint, it starts with none.
TEST_F(Levels, ARestartAtTheStatueKeepsTheCoinsSavedThere)
{
    for (int scene : {1, 4, 6, 8, 9, 12, 15, 21, 22, 29, 36, 87})
        for (bool checkpoint : {true, false}) {
            SCOPED_TRACE("scene " + std::to_string(scene) + (checkpoint ? ", at the statue" : ", afresh"));
            begin(scene, {{"Checkpoint", checkpoint}, {"Saved Coins", 6}, {"Coin", 9}});
            EXPECT_EQ(game("Coin").toFloat(), checkpoint ? 6 : 0);
            restart();
        }
}

TEST_F(Levels, ThePitDropsThePlayerToTheSceneBottom)
{
    start(21);
    moveInto(actor(0), 1);
    step(1);
    EXPECT_GE(actor(0)->getY(), brisane::Script::getSceneHeight() - 1);
}

// ---- Field 02 ------------------------------------------------------------------------

TEST_F(Levels, Field02RegionsMoveOnAndPutTheRisingFigureBack)
{
    start(12);
    const auto hero = actor(0);
    moveInto(hero, 0);
    step(2);
    const auto region = brisane::Script::getRegion(0);
    EXPECT_EQ(region->getX(), 2960);
    EXPECT_EQ(region->getY(), 0);
    const auto figure = actor(144);
    EXPECT_EQ(figure->getX(), 3060);
    EXPECT_EQ(figure->getY(), 260);
    EXPECT_EQ(figure->getAnimation(), "Rise Right");
    figure->setX(200);
    figure->setAnimation("Idle Right");
    moveInto(hero, 0); // at its new place
    step(2);
    EXPECT_EQ(figure->getX(), 3060);
    EXPECT_EQ(figure->getAnimation(), "Rise Right");
}

TEST_F(Levels, Field02TrapLeavesItsMarkDropsThePlayerAndDisarms)
{
    start(12);
    const auto hero = actor(0);
    moveInto(hero, 2);
    const double x = hero->getX(), y = hero->getY();
    step(1);
    ASSERT_TRUE(brisane::Script::getLastCreatedActor());
    const auto mark = brisane::Script::getLastCreatedActor();
    EXPECT_EQ(mark->typeID, 733);
    EXPECT_NEAR(mark->getX(), x, 1);
    EXPECT_NEAR(mark->getY(), y, 2);
    EXPECT_FALSE(brisane::Script::getRegion(2));
    EXPECT_GE(hero->getY(), 319);
}

TEST_F(Levels, Field02BackgroundsFadeOneAfterTheOtherAndTheSpritesGo)
{
    start(12);
    ASSERT_GT(liveOfType(1245), 0);
    auto near = brisane::Script::getLayer(1, "Field02 Background09");
    auto far = brisane::Script::getLayer(1, "Field02 Background08");
    ASSERT_TRUE(near && far);
    moveInto(actor(0), 6);
    step(2);
    EXPECT_FALSE(brisane::Script::getRegion(6)) << "the fade runs once";
    EXPECT_EQ(liveOfType(1245), 0);
    step(200);
    EXPECT_GT(near->alpha, 0.3);
    EXPECT_DOUBLE_EQ(far->alpha, 1);
    step(220);
    EXPECT_DOUBLE_EQ(near->alpha, 0);
    EXPECT_LT(far->alpha, 1) << "the second layer fades once the first is gone";
    step(400);
    EXPECT_DOUBLE_EQ(far->alpha, 0);
    complaintsFree();
}

TEST_F(Levels, LeavingField02DuringTheFadeLeavesNoPendingWorkBehind)
{
    start(12);
    moveInto(actor(0), 6);
    step(2);
    brisane::Script::switchScene(1); // a scene that runs unpaused
    ASSERT_TRUE(stepUntil([&] { return loads.size() == 2; }, 300));
    step(900);
    complaintsFree();
}

// ---- volcanoes -------------------------------------------------------------------------

TEST_F(Levels, AVolcanoShuttleStopsRestsTwoSecondsAndRises)
{
    begin(21);
    step(1);
    const auto shuttle = actor(2524); // placed just past its lower bound, 701
    EXPECT_EQ(shuttle->getY(), 700);
    EXPECT_EQ(shuttle->getYVelocity(), 0);
    step(198);
    EXPECT_EQ(shuttle->getYVelocity(), 0);
    step(2);
    EXPECT_NEAR(shuttle->getYVelocity(), -60, 1e-6);
    // At its upper bound it rests and then sinks; 2572 rests only half a second there.
    const auto quick = actor(2572);
    quick->setY(339);
    step(1);
    EXPECT_EQ(quick->getY(), 340);
    EXPECT_EQ(quick->getYVelocity(), 0);
    step(49);
    EXPECT_EQ(quick->getYVelocity(), 0);
    step(2);
    EXPECT_NEAR(quick->getYVelocity(), 50, 1e-6);
}

TEST_F(Levels, AVolcanoShuttleShakesTheScreenOnlyWhenSeenRising)
{
    begin(21);
    step(1);
    EXPECT_TRUE(actor(2511)->isOnScreen());
    step(201);
    EXPECT_TRUE(engine().isShaking) << "shuttle 2511 set off in view";

    restart();
    begin(21);
    const auto hero = actor(0);
    hero->setX(700); // over the gap past the first pillar: nothing of the shuttles in view
    hero->setY(632);
    step(60);
    ASSERT_FALSE(actor(2511)->isOnScreen());
    ASSERT_FALSE(actor(2573)->isOnScreen());
    step(150);
    EXPECT_NEAR(actor(2524)->getYVelocity(), -60, 1e-6) << "it rises off screen too";
    EXPECT_FALSE(engine().isShaking);
}

TEST_F(Levels, Volcano01ForegroundIsDrawnOverThePlayerEveryTimeTheLevelLoads)
{
    // The layers' draw numbers are rewritten on every entry; a second entry
    // (a retry) must not turn the stack round.
    const auto childIndex = [this](const std::string& name) {
        auto& stack = *engine().master;
        for (int i = 0; i < stack.numChildren(); ++i)
            if (auto l = std::dynamic_pointer_cast<brisane::RegularLayer>(stack.getChildAt(i)); l && l->layerName == name)
                return i;
        return -1;
    };
    start(21);
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry);
        const auto player = brisane::Script::getLayer(0, std::to_string(actor(0)->layerID));
        ASSERT_TRUE(player);
        EXPECT_EQ(player->layerName, "Main");
        EXPECT_GT(childIndex("Foreground"), childIndex("Main"));
        EXPECT_EQ(brisane::Script::getLayer(1, "Foreground")->ID, brisane::Script::getTopLayer());
        const size_t before = loads.size();
        brisane::Script::reloadCurrentScene(nullptr, nullptr);
        ASSERT_TRUE(stepUntil([&] { return loads.size() > before; }, 400));
        step(2);
    }
}

TEST_F(Levels, TheVolcanoTrioStopsAndSetsOffStaggered)
{
    begin(21);
    step(1);
    const auto lead = actor(2573), second = actor(2574), third = actor(2575);
    EXPECT_EQ(lead->getY(), 580);
    step(200);
    EXPECT_NEAR(lead->getYVelocity(), -50, 1e-6);
    EXPECT_EQ(second->getYVelocity(), 0);
    step(100);
    EXPECT_NEAR(second->getYVelocity(), -50, 1e-6);
    EXPECT_EQ(third->getYVelocity(), 0);
    step(100);
    EXPECT_NEAR(third->getYVelocity(), -50, 1e-6);
}

TEST_F(Levels, Volcano02HidesAndShowsActor118ByTouchingPairs)
{
    start(22);
    const auto faded = actor(118);
    const auto hero = actor(1);
    const auto step105 = actor(105);
    hero->setX(step105->getX());
    hero->setY(step105->getY() - hero->getHeight() - 4);
    ASSERT_TRUE(stepUntil([&] { return faded->alpha < 1; }, 60)) << "touching 105 fades 118 out";
    hero->setX(step105->getX() - 60); // off the step: the last fade runs to its end
    step(120);
    EXPECT_NEAR(faded->alpha, 0, 1e-6);
    const auto box = actor(73), wall = actor(74);
    hero->setX(wall->getX() - 120); // the pair in view, so that it collides
    hero->setY(wall->getY() + wall->getHeight() - hero->getHeight() - 1);
    step(60);
    box->setX(wall->getX() - box->getWidth() + 2); // pressed against it, on the floor beside it
    box->setY(wall->getY() + wall->getHeight() - box->getHeight());
    ASSERT_TRUE(stepUntil([&] { return faded->getX() == 3380; }, 100));
    EXPECT_EQ(faded->getY(), 1280);
    box->setX(wall->getX() - 200); // apart: the last fade runs to its end
    step(120);
    EXPECT_NEAR(faded->alpha, 1, 1e-6);
}

// ---- forests, seas, mountains, caves, the house goal ------------------------------------

TEST_F(Levels, Forest04RestartsItsMusicByPlayerX)
{
    struct Case {
        double playerX;
        bool music;
        double after; // "Player X" 600 ms in
    };
    for (const Case& c : {Case{0, true, 0}, Case{8600, true, 8600}, Case{8800, false, 8170}, Case{8820, false, 8170}}) {
        SCOPED_TRACE(c.playerX);
        begin(82, {{"Player X", c.playerX}});
        EXPECT_EQ(loops(1, 1327), c.music ? 1 : 0);
        step(60);
        EXPECT_EQ(brisane::Script::asNumber(game("Player X")), c.after);
        restart();
    }
}

TEST_F(Levels, Forest04And042LeadIntoEachOtherAndKeepTheMusicGoing)
{
    start(82);
    EXPECT_EQ(loops(1, 1327), 1);
    moveInto(actor(497), 1);
    ASSERT_TRUE(stepUntil([&] { return loads.size() == 2; }, 300));
    EXPECT_EQ(switches[0].sceneID, 83);
    EXPECT_EQ(switches[0].leave, "com.brisane.graphics.transitions.FadeOutTransition");
    EXPECT_FALSE(paused());
    EXPECT_EQ(loops(1, 1327), 1) << "the track goes on";
    EXPECT_EQ(brisane::Script::asNumber(game("Player X")), 8820);
    step(120);
    moveInto(actor(0), 0);
    ASSERT_TRUE(stepUntil([&] { return loads.size() == 3; }, 300));
    EXPECT_TRUE(isTrue(game("Checkpoint")));
    EXPECT_FALSE(paused());
    EXPECT_EQ(loops(1, 1327), 1);
    step(20);
    EXPECT_EQ(actor(497)->getX(), 8790) << "back where the level was left";
}

TEST_F(Levels, Forest04DroppedPickupsLandOnTheGroundAndOnThePlankBridge)
{
    start(82);
    // The drops fall from the top of the scene and stay where they land: on
    // the forest floor (its top at y 320) or on the one-way ledge above it (224).
    step(800);
    int landed = 0;
    for (const auto& a : engine().allActors.values()) {
        // (Those wrapped into the left wall, x below 32, are pushed out of the scene.)
        if (!a || a->typeID != 2365 || !a->isAlive() || a->getX() < 32) continue;
        ++landed;
        const double bottom = a->getY() + a->getHeight();
        EXPECT_TRUE(std::abs(bottom - 320) <= 1 || std::abs(bottom - 224) <= 1)
            << "resting at x " << a->getX() << " with its bottom at " << bottom;
        EXPECT_NEAR(a->getYVelocity(), 0, 0.5);
    }
    EXPECT_GE(landed, 3);
    // One dropped over the planks at the far end rests on them too.
    auto heroine = actor(497);
    heroine->setX(8000);
    heroine->setY(288);
    step(100); // the camera over the bridge
    // Made in view (the camera's top is below y 168 here), so that it is simulated.
    auto drop = brisane::Script::createRecycledActor(brisane::Script::getActorType(2365), 8200, 208, brisane::Script::FRONT);
    ASSERT_TRUE(drop);
    step(300);
    EXPECT_NEAR(drop->getY() + drop->getHeight(), 328, 1);
    EXPECT_NEAR(drop->getX(), 8200, 1);
}

TEST_F(Levels, Forest04DropsFourPickupsAndClearsTheGatesAtElevenCoins)
{
    start(82);
    const int at = now();
    const auto centre = actor(10);
    step(575 - at + 2);
    auto first = brisane::Script::getLastCreatedActor();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->typeID, 2365);
    // Made 150 px right of the centre; the pickup's own script wraps it across
    // the screen in steps of 550 px. Its feet stand on the ground, so a wrap
    // into the scene's left wall has the wall push it out, by its width at most.
    const double off = first->getX() - (centre->getX() + 150);
    EXPECT_NEAR(off - 550 * std::round(off / 550), 0, first->getWidth() + 1);
    step(150);
    EXPECT_EQ(liveOfType(2365), 4);
    engine().setGameAttribute("Coin", 10);
    step(2);
    for (const auto& a : engine().allActors.values()) {
        if (a && a->typeID == 487) {
            EXPECT_LT(a->getY(), 328);
        }
    }
    engine().setGameAttribute("Coin", 11);
    step(2);
    for (const auto& a : engine().allActors.values()) {
        if (a && a->typeID == 487) {
            EXPECT_GE(a->getY(), 367);
        }
    }
}

TEST_F(Levels, Forest042LetsItsCoinsFallOnce)
{
    start(83);
    moveInto(actor(0), 1);
    step(2);
    int falling = 0;
    for (const auto& a : engine().allActors.values())
        if (a && a->typeID == 1325 && a->isAlive()) {
            EXPECT_NEAR(a->getYVelocity(), 4, 1e-6);
            ++falling;
        }
    EXPECT_GT(falling, 0);
}

TEST_F(Levels, Sea02CrossesTheMusicOverAtTheFirstApparition)
{
    start(8);
    EXPECT_EQ(loops(1, 795), 1);
    EXPECT_EQ(loops(2, 966), 1);
    EXPECT_DOUBLE_EQ(soundsOn(2).back().volume, 0);
    const auto ghost = actor(21), companion = actor(1253);
    EXPECT_EQ(companion->getX(), ghost->getX() + 270);
    moveInto(actor(0), 0);
    step(2);
    EXPECT_EQ(ghost->getY(), 100);
    EXPECT_EQ(ghost->getAnimation(), "Right");
    EXPECT_EQ(companion->getY(), 20);
    auto fades = [&](int channel, const char* what) {
        const auto on = soundsOn(channel);
        return std::count_if(on.begin(), on.end(), [&](const SoundEvent& e) { return e.what == what; });
    };
    EXPECT_EQ(fades(2, "fade in"), 1);
    EXPECT_EQ(fades(1, "fade out"), 1);
    // An apparition already in view is left alone.
    actor(52)->setY(10);
    moveInto(actor(0), 1);
    step(2);
    EXPECT_EQ(actor(52)->getY(), 10);
    EXPECT_EQ(fades(2, "fade in"), 1);
    // The exit stops the second track at once.
    moveInto(actor(0), 4);
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 10));
    EXPECT_EQ(soundsOn(2).back().what, "stop");
}

TEST_F(Levels, Mountain02ResetsEachKindOnlyInItsRegions)
{
    start(36);
    const auto stone = actor(7), roller = actor(120);
    actor(0)->setX(1000); // the roller's stretch in view, so that it moves
    step(100);
    moveInto(stone, 0);
    step(2);
    EXPECT_NE(stone->getX(), 980) << "region 0 takes only the roller's type";
    moveInto(stone, 1);
    step(2);
    EXPECT_NEAR(stone->getX(), 1720, 1);
    EXPECT_NEAR(stone->getY(), 1540, 2);
    moveInto(roller, 2);
    step(2);
    EXPECT_NE(roller->getX(), 4300) << "the roller is not in group 8";
    moveInto(roller, 0);
    EXPECT_TRUE(stepUntil([&] { return std::abs(roller->getX() - 980) <= 1; }, 5));
    EXPECT_NEAR(roller->getY(), 1840, 2);
    // A walker turned left walks right again after the next step.
    actor(92)->setAnimation("Walk Left");
    step(1);
    EXPECT_EQ(actor(92)->getAnimation(), "Walk Right");
}

TEST_F(Levels, Mountain01HoldsThePlayerAtItsCoinWarps)
{
    struct Case {
        int coins;
        bool checkpoint;
        double x, y; // 0: not warped
    };
    for (const Case& c : {Case{4, false, 0, 0}, Case{5, false, 120, 840}, Case{7, false, 160, 440},
                          Case{7, true, 0, 0}}) {
        SCOPED_TRACE(c.coins);
        start(6, {{"Checkpoint", c.checkpoint}, {"Player X", 250}, {"Player Y", 900}});
        engine().setGameAttribute("Coin", c.coins);
        step(2);
        const auto hero = actor(415);
        if (c.x == 0) {
            // At the checkpoint, or where it is placed, at the top right.
            EXPECT_EQ(hero->getX(), c.checkpoint ? 250 : 7172);
        } else {
            EXPECT_NEAR(hero->getX(), c.x, 1);
            EXPECT_NEAR(hero->getY(), c.y, 2);
        }
        restart();
    }
}

TEST_F(Levels, Sea01WidensTheOffscreenToleranceByTileRows)
{
    start(4);
    EXPECT_EQ(brisane::Engine::paddingBottom, 12) << "384 pixels of 32-pixel rows";
    EXPECT_EQ(brisane::Engine::paddingRight, brisane::Script::getScreenWidth());
    EXPECT_EQ(brisane::Engine::paddingTop, 0);
}

TEST_F(Levels, HouseGoalRecordsTheBeatenFlagOnce)
{
    start(26, {{"Player X", 520}});
    EXPECT_EQ(actor(4)->getX(), 520);
    const auto hero = actor(4), goal = actor(5);
    hero->setX(goal->getX());
    step(30); // a long contact
    const auto list = game("Game List").asArray();
    ASSERT_TRUE(list);
    EXPECT_EQ(std::count_if(list->begin(), list->end(),
                            [](const fw::Dynamic& e) { return e.toString() == "House 02 Beat"; }),
              1);
}

TEST_F(Levels, Cave02DropsActor470OnceAndCaveSecretLaunchesItsBox)
{
    start(29);
    const auto dropped = actor(470);
    const double y = dropped->getY();
    moveInto(actor(0), 0);
    step(2);
    EXPECT_EQ(dropped->getY(), y + 50);
    EXPECT_FALSE(brisane::Script::getRegion(0));
    restart();
    begin(30);
    const auto launched = actor(27);
    step(99);
    EXPECT_GE(launched->getYVelocity(), 0);
    step(2);
    EXPECT_LT(launched->getYVelocity(), 0) << "launched upwards one second in";
}

TEST_F(Levels, Forest02BringsActor433BackWhenItLeavesTheScene)
{
    start(15);
    const auto box = actor(433);
    EXPECT_EQ(box->getX(), 5200) << "it starts where it comes back";
    // Pushed into the first pit (x 576 to 832, the face tree in its middle).
    box->setX(600);
    box->setY(100);
    actor(0)->setX(400); // the box in view
    ASSERT_TRUE(stepUntil([&] { return box->getX() == 5200; }, 300)) << "it fell out through the pit";
    EXPECT_EQ(box->getY(), 40);
    EXPECT_TRUE(actor(198)->isAlive());
}

TEST_F(Levels, CheckpointRestartsMoveOrRemoveTheForestActors)
{
    start(15, {{"Checkpoint", true}});
    EXPECT_FALSE(actor(198) && actor(198)->isAlive());
    restart();
    begin(9, {{"Checkpoint", 1}});
    EXPECT_EQ(actor(141)->getX(), 2146) << "only the boolean true counts";
    restart();
    begin(9, {{"Checkpoint", true}});
    EXPECT_EQ(actor(141)->getX(), 410);
}

} // namespace game_test
