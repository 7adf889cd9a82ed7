// House 02 Main and its ALT version played in the harness: the door table
// moving the player and the floor marker after the house's delay, the
// cover, the companions of doors 4 and 5, the exits to the goal room, the
// walking switch and the pit.

#include <gmock/gmock.h>

#include "LevelFixture.h"
#include "engine/models/scene/layers/RegularLayer.h"

using brisane::Actor;
using brisane::Script;

namespace game_test {

namespace {
constexpr int PLAYER = 13, MARKER = 14, DOOR_ANIMATION = 306;
constexpr int GOAL = 26;
constexpr const char* FADE_OUT = "com.brisane.graphics.transitions.FadeOutTransition";

struct DoorCase {
    int region;
    double holdX, markerY, arriveX, arriveY;
};
// A few rows of the door table: both holding spots, every arrival x.
constexpr DoorCase DOORS[] = {
    {0, 450, 760, 120, 790}, {1, 30, 480, 360, 510}, {15, 450, 3280, 240, 3310}, {8, 30, 1040, 360, 1070}};

class Houses : public LevelFixture {
protected:
    double coverAlpha() { return engine().getLayer(0, "3")->alpha; }
    // Walks the door check for one row, `delaySteps` being the house's delay.
    void goThrough(const DoorCase& d, int delaySteps)
    {
        SCOPED_TRACE(d.region);
        const auto hero = actor(PLAYER), marker = actor(MARKER);
        const double markerYBefore = marker->getY();
        moveInto(hero, d.region);
        ASSERT_TRUE(stepUntil([&] { return hero->getY() == 3450; }, 3)) << "parked in the next update";
        EXPECT_EQ(hero->getX(), d.holdX);
        step(delaySteps - 2);
        EXPECT_EQ(hero->getX(), d.holdX) << "still waiting";
        EXPECT_EQ(marker->getY(), markerYBefore);
        step(2);
        EXPECT_EQ(marker->getX(), 240);
        EXPECT_EQ(marker->getY(), d.markerY);
        EXPECT_EQ(hero->getX(), d.arriveX);
        EXPECT_NEAR(hero->getY(), d.arriveY, 1);
        hero->setYVelocity(0);
    }
};
} // namespace

TEST_F(Houses, TheDoorTableMovesPlayerAndMarkerAfterThreeSecondsUnderTheCover)
{
    start(25);
    EXPECT_EQ(loops(1, 379), 1);
    EXPECT_TRUE(soundsOn(2).empty()) << "channel 2 is left alone";
    EXPECT_EQ(game("Coin").asInt(), 0);
    for (const DoorCase& d : DOORS) goThrough(d, 300);
    // The cover fades in while the player waits and out on arrival.
    moveInto(actor(PLAYER), 2);
    step(160);
    EXPECT_DOUBLE_EQ(coverAlpha(), 1);
    step(145);
    EXPECT_LT(coverAlpha(), 1);
    step(100);
    EXPECT_DOUBLE_EQ(coverAlpha(), 0);
}

// The cover is drawn over the player's layer, so that the passage is hidden;
// what the scene creates in front (the pause menu, the coin counter) goes on
// the layer over the cover.
TEST_F(Houses, TheCoverIsDrawnOverThePlayer)
{
    start(25);
    const int playerLayer = engine().getOrderOfLayer(0, std::to_string(actor(PLAYER)->layerID));
    const int cover = engine().getOrderOfLayer(0, "3");
    EXPECT_GT(cover, playerLayer);
    EXPECT_GT(engine().getOrderOfLayer(0, std::to_string(engine().getTopLayer())), cover);
    EXPECT_DOUBLE_EQ(coverAlpha(), 0) << "clear until a door is taken";
}

TEST_F(Houses, TheAltHouseMovesAfterOneSecond)
{
    start(27);
    EXPECT_EQ(loops(1, 979), 1);
    for (const DoorCase& d : DOORS) goThrough(d, 100);
    EXPECT_DOUBLE_EQ(engine().getLayer(0, "3")->alpha, 0) << "no layer is faded";
}

TEST_F(Houses, OnlyThePlacedPlayerOpensADoor)
{
    start(25);
    const auto box = Script::createRecycledActor(Script::getActorType(3008), 0, 0, Script::FRONT);
    box->makeAlwaysSimulate();
    moveInto(box, 0);
    step(2);
    EXPECT_NE(box->getY(), 3450);
    step(300);
    EXPECT_EQ(actor(MARKER)->getY(), 200);
}

TEST_F(Houses, DoorFourBringsItsCompanionsWhileTheFirstLives)
{
    for (bool alive : {true, false}) {
        SCOPED_TRACE(alive);
        start(25);
        const double before = actor(260)->getX();
        if (!alive) actor(263)->die();
        moveInto(actor(PLAYER), 4);
        step(302);
        EXPECT_EQ(actor(PLAYER)->getX(), 360);
        EXPECT_EQ(actor(260)->getX(), alive ? 380 : before);
        if (alive) {
            EXPECT_EQ(actor(263)->getX(), 330);
        }
        restart();
    }
    // In the ALT house door 4 moves nobody, and door 5 moves 260 anyway.
    start(27);
    const double before = actor(260)->getX();
    moveInto(actor(PLAYER), 4);
    step(102);
    EXPECT_EQ(actor(260)->getX(), before);
    EXPECT_EQ(actor(263), nullptr);
    moveInto(actor(PLAYER), 5);
    step(102);
    EXPECT_EQ(actor(260)->getX(), 380);
}

TEST_F(Houses, DoorTimersWaitWhileTheEngineIsPaused)
{
    start(25);
    moveInto(actor(PLAYER), 0);
    ASSERT_TRUE(stepUntil([&] { return actor(PLAYER)->getY() == 3450; }, 3));
    Script::pause();
    step(400);
    EXPECT_EQ(actor(PLAYER)->getX(), 450) << "still in the holding spot";
    Script::unpause();
    step(301);
    EXPECT_EQ(actor(PLAYER)->getX(), 120);
}

TEST_F(Houses, TheExitsLeadToTheGoalRoomInWhite)
{
    struct Case {
        int scene, region;
        double holdX, goalX;
    };
    for (const Case& c : {Case{25, 22, 30, 520}, Case{25, 23, 450, 80}, Case{27, 22, 30, 520}, Case{27, 23, 450, 80}}) {
        SCOPED_TRACE(std::to_string(c.scene) + " " + std::to_string(c.region));
        start(c.scene);
        const std::string playerXBefore = game("Player X").toString();
        moveInto(actor(PLAYER), c.region);
        ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 5));
        const SceneSwitch s = switches[0];
        EXPECT_EQ(s.sceneID, GOAL);
        EXPECT_EQ(s.leave, FADE_OUT);
        EXPECT_DOUBLE_EQ(s.leaveSeconds, 1.5);
        EXPECT_DOUBLE_EQ(s.enterSeconds, 1.5);
        EXPECT_FALSE(paused());
        EXPECT_EQ(actor(PLAYER)->getX(), c.holdX);
        int fades = 0;
        for (const SoundEvent& e : sounds) fades += e.step == s.step && e.what == "fade out";
        if (c.scene == 25) {
            EXPECT_EQ(fades, 0) << "no sound is faded";
            EXPECT_EQ(game("Player X").toString(), playerXBefore);
        } else {
            EXPECT_EQ(fades, Script::CHANNELS);
            EXPECT_EQ(game("Player X").asInt(), int(c.goalX));
            EXPECT_EQ(actor(DOOR_ANIMATION)->getCurrentFrame(), 0);
        }
        ASSERT_TRUE(stepUntil([&] { return loads.size() == 2; }, 400));
        int created = 0;
        for (const auto& a : engine().allActors.values())
            if (a && a->typeID == 0 && a->isAlive() && a->getX() == c.goalX && a->getY() == 100) ++created;
        EXPECT_EQ(created, c.scene == 25 ? 1 : 0) << "House 02 Main creates the player in the goal room";
        restart();
    }
}

TEST_F(Houses, TheDoorAnimationStopsAndGivesBackWalking)
{
    start(27);
    const auto hero = actor(PLAYER), door = actor(DOOR_ANIMATION);
    moveInto(hero, 1);
    ASSERT_TRUE(stepUntil([&] { return hero->getY() == 3450; }, 3));
    EXPECT_EQ(door->getCurrentFrame(), 0);
    ASSERT_TRUE(stepUntil([&] { return door->getCurrentFrame() == 1; }, 30));
    step(1);
    EXPECT_FALSE(hero->isBehaviorEnabled("Walking"));
    ASSERT_TRUE(stepUntil([&] { return door->getCurrentFrame() == 19; }, 300));
    step(1);
    EXPECT_TRUE(hero->isBehaviorEnabled("Walking"));
    // Any other frame leaves it as it is.
    hero->disableBehavior("Walking");
    door->setCurrentFrame(5);
    step(2);
    EXPECT_FALSE(hero->isBehaviorEnabled("Walking"));
}

TEST_F(Houses, TheAltHousePitDropsThePlayer)
{
    start(27);
    moveInto(actor(PLAYER), 25);
    step(1);
    EXPECT_GE(actor(PLAYER)->getY(), Script::getSceneHeight() - 1);
}

} // namespace game_test
