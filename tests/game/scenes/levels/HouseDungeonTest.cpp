// House Dungeon 01 played in the harness: the floor tints, the room
// cameras, the Nobiagari rooms, the mapmaker's line, the boss's drop
// cutscene step by step and the bandage fight.

#include <gmock/gmock.h>

#include <cmath>

#include "LevelFixture.h"
#include "engine/graphics/SheetAnimation.h"

using brisane::Actor;
using brisane::Script;

namespace game_test {

namespace {
constexpr int SCENE = 87, PLAYER = 43;
constexpr int MAPMAKER = 678, SPEECH_FONT = 1650;
constexpr const char* HAPPY_LINE = "(i_spent<all_day_mapping_this_place!)";
constexpr const char* ANGRY_LINE = "(hey!!<give_back_my_map!!!)";

class Dungeon : public LevelFixture {
protected:
    fw::Dynamic field(const char* name) { return sceneField(SCENE, name); }
    bool sceneBehaviourEnabled(const char* name) { return engine().behaviors->find(name)->enabled; }
    // Puts the player standing at (x, y) and lets the scene see her there.
    void standAt(double x, double y)
    {
        const auto hero = actor(PLAYER);
        hero->setX(x);
        hero->setY(y);
        hero->setXVelocity(0);
        hero->setYVelocity(0);
    }
    // The anchor is at the centre of the view (rooms away from the scene's edges).
    void expectCentredOn(int anchorID)
    {
        const auto anchor = actor(anchorID);
        EXPECT_NEAR(anchor->getScreenX() + anchor->getWidth() / 2, 200, 1) << anchorID;
        EXPECT_NEAR(anchor->getScreenY() + anchor->getHeight() / 2, 110, 1) << anchorID;
    }
    const DrawnString* lineAt(int step)
    {
        for (const DrawnString& s : strings)
            if (s.step == step && (s.text == HAPPY_LINE || s.text == ANGRY_LINE)) return &s;
        return nullptr;
    }
};
} // namespace

TEST_F(Dungeon, EachFloorsActorsTakeTheirFloorsTint)
{
    start(SCENE);
    EXPECT_EQ(loops(1, 979), 1);
    EXPECT_EQ(game("Coin").asInt(), 0);
    struct Floor {
        const char* shader;
        int color;
        double amount;
        std::vector<int> sample; // the first and last of the floor's actors
    };
    for (const Floor& f : {Floor{"_Floor01Shader", 0x993300, 0.25, {9, 628}}, Floor{"_Floor02Shader", 0xCC6600, 0.5, {2, 686}},
                           Floor{"_Floor03Shader", 0x336600, 0.4, {3, 422}}, Floor{"_Floor04Shader", 0x666600, 0.4, {17, 337}},
                           Floor{"_Floor05Shader", 0x330000, 0.75, {19, 688}}}) {
        SCOPED_TRACE(f.shader);
        const auto expected = Script::createTintFilter(f.color, f.amount);
        const auto held = field(f.shader).asArray();
        ASSERT_TRUE(held);
        ASSERT_EQ(held->size(), expected->size());
        for (size_t i = 0; i < held->size(); ++i) EXPECT_TRUE((*held)[i].sameAs((*expected)[i])) << i;
        // The engine's tint of that filter, on a fresh prop.
        const auto probe = Script::createRecycledActor(Script::getActorType(4303), 0, 0, Script::FRONT);
        probe->setFilter(fw::newArray({fw::Dynamic(expected)}));
        for (int id : f.sample) {
            const auto a = actor(id);
            ASSERT_TRUE(a && a->currAnimation) << id;
            EXPECT_TRUE(a->tint);
            EXPECT_DOUBLE_EQ(a->currAnimation->redValue, probe->currAnimation->redValue) << id;
            EXPECT_DOUBLE_EQ(a->currAnimation->greenValue, probe->currAnimation->greenValue) << id;
            EXPECT_DOUBLE_EQ(a->currAnimation->blueValue, probe->currAnimation->blueValue) << id;
        }
        Script::recycleActor(probe);
    }
    EXPECT_FALSE(actor(280)->tint) << "anchors are not tinted";
}

TEST_F(Dungeon, RoomCamerasFrameTheRoomThePlayerIsIn)
{
    start(SCENE);
    EXPECT_FALSE(actor(PLAYER)->isBehaviorEnabled("Camera Follow Player"));
    expectCentredOn(277); // the bottom floor's first room, region 24
    standAt(1200, 856);   // region 13, the middle floor
    step(2);
    expectCentredOn(267);
    // The top floor's first room overlaps region 27 (no camera): room 0 is tested first.
    standAt(720, 152);
    step(2);
    EXPECT_TRUE(Script::isInRegion(actor(PLAYER), 27));
    expectCentredOn(280);
    standAt(500, 504); // region 6
    step(2);
    expectCentredOn(265);
    // While paused the room camera stops; the Nobiagari switch goes on.
    Script::pause();
    engine().moveCamera(0, 0);
    actor(588)->disableBehavior("Nobiagari Behaviour");
    step(2);
    EXPECT_EQ(actor(265)->getScreenX(), actor(265)->getX()) << "the camera stays where it was put";
    EXPECT_TRUE(actor(588)->isBehaviorEnabled("Nobiagari Behaviour"));
    Script::unpause();
    step(2);
    expectCentredOn(265);
}

TEST_F(Dungeon, TheNobiagariActOnlyInTheirRooms)
{
    begin(SCENE);
    step(1);
    EXPECT_FALSE(actor(588)->isBehaviorEnabled("Nobiagari Behaviour")) << "off from the first step";
    EXPECT_FALSE(actor(668)->isBehaviorEnabled("Nobiagari Behaviour"));
    standAt(1100, 1208); // region 19
    step(2);
    EXPECT_FALSE(actor(588)->isBehaviorEnabled("Nobiagari Behaviour"));
    EXPECT_TRUE(actor(668)->isBehaviorEnabled("Nobiagari Behaviour"));
    standAt(800, 1592); // region 24
    step(2);
    EXPECT_FALSE(actor(668)->isBehaviorEnabled("Nobiagari Behaviour"));
}

// The room map: a square per room, flashing while the player is in its room
// and solid once she has left it; with the map piece taken, the pause menu
// shows the squares fixed to the screen.
TEST_F(Dungeon, TheRoomMapRecordsTheRoomsVisitedAndThePauseMenuShowsItOnceTheMapIsTaken)
{
    start(SCENE, {{"Level Specific List", list({})}});
    constexpr int SQUARES = 6000, START_ROOM = 24, NEXT_ROOM = 25, MAP_PIECE = 6100;
    const auto first = actor(SQUARES + START_ROOM), next = actor(SQUARES + NEXT_ROOM), far = actor(SQUARES + 0);
    step(2);
    EXPECT_EQ(first->getAnimation(), "Flashing") << "she starts in the bottom-left room";
    EXPECT_EQ(next->getAnimation(), "Idle");
    EXPECT_EQ(far->getAnimation(), "Idle");
    const auto room = Script::getRegion(NEXT_ROOM);
    standAt(room->getX() + 100, room->getY() + room->getHeight() - 120);
    step(2);
    EXPECT_EQ(first->getAnimation(), "Solid");
    EXPECT_EQ(next->getAnimation(), "Flashing");
    const fw::Dynamic visited = game("Level Specific List");
    ASSERT_TRUE(visited.isArray());
    ASSERT_EQ(visited.asArray()->size(), 2u);
    EXPECT_EQ((*visited.asArray())[0].toString(), "[Actor 24,Room]");

    const auto piece = actor(MAP_PIECE);
    standAt(piece->getX(), piece->getY() - 20);
    ASSERT_TRUE(stepUntil([&] { return !piece->isAlive(); }, 60)) << "the map piece is taken";
    press("enter");
    step();
    release("enter");
    step();
    ASSERT_TRUE(engine().isPaused());
    for (const auto& square : {first, next, far}) EXPECT_TRUE(square->isAnchoredToScreen());
    EXPECT_EQ(first->getX(), 250 + 13 * 0);
    EXPECT_EQ(first->getY(), 80 + 9 * 4);
    press("enter");
    step();
    release("enter");
    step();
    EXPECT_FALSE(engine().isPaused());
    EXPECT_FALSE(first->isAnchoredToScreen());
}

// The bottom floor's doors, walked through from the start: the pair of
// doors out of the first room, the sideways door, the door entered with
// "up", and the wide sideways door with the companion it carries along.
TEST_F(Dungeon, TheBottomFloorsDoorsCarryThePlayerThroughItsWalls)
{
    start(SCENE);
    const auto hero = actor(PLAYER);
    auto passes = [&](double x) {
        return stepUntil([&] { return hero->getX() == x && !engine().isPaused(); }, 600);
    };
    const auto up = [&] {
        step(5);
        press("up");
        step();
        release("up");
    };
    standAt(960, 1592); // the pair's door in the first room
    up();
    ASSERT_TRUE(passes(1220 + 10)) << "to the other door of the pair";
    EXPECT_EQ(hero->getAnimation(), "Idle Right");
    standAt(1420, 1592); // past the pit
    press("right");
    ASSERT_TRUE(passes(1452 + 70)) << "through the sideways door, at " << hero->getX();
    EXPECT_TRUE(isTrue(value(hero, "Facing Right?")));
    EXPECT_EQ(actor(6200)->getAnimation(), "Closed");
    EXPECT_EQ(actor(6202)->getAnimation(), "Closed");
    release("right");
    standAt(1540, 1592);
    up();
    ASSERT_TRUE(passes(1796)) << "into the next room";
    EXPECT_EQ(hero->getY(), 1592);
    press("right");
    ASSERT_TRUE(passes(1836 + 110)) << "through the wide sideways door, at " << hero->getX();
    EXPECT_EQ(actor(6203)->getX(), 1836 + 200) << "the companion comes along";
    release("right");
}

// Every floor door leads both ways: up through it, then walking left
// against the wall of the room it leads to, back in front of it.
TEST_F(Dungeon, EachFloorDoorHasItsWayBack)
{
    struct Door {
        int actor, region;
        double roomX, roomY;
    };
    const Door doors[] = {{6210, 40, 1796, 1592}, {6230, 42, 1060, 1208}, {6231, 43, 1700, 856},
                          {6232, 44, 420, 504},   {6233, 45, 2340, 152},  {6234, 46, 2884, 152}};
    for (const Door& d : doors) {
        SCOPED_TRACE("door " + std::to_string(d.actor));
        restart();
        start(SCENE);
        const auto hero = actor(PLAYER), door = actor(d.actor);
        ASSERT_TRUE(hero && door);
        moveInto(hero, d.region);
        step(30);
        press("up");
        step();
        release("up");
        ASSERT_TRUE(stepUntil([&] { return hero->getX() == d.roomX && !engine().isPaused(); }, 300));
        EXPECT_EQ(hero->getY(), d.roomY);
        step(250); // the passage is over
        press("left");
        const double backX = std::round(door->getX()) + 20;
        ASSERT_TRUE(stepUntil([&] { return std::abs(hero->getX() - backX) < 1 && engine().isPaused(); }, 300))
            << "at " << hero->getX() << "," << hero->getY();
        EXPECT_EQ(hero->getY(), std::round(door->getY()) + 60);
        release("left");
        step(300);
        EXPECT_FALSE(engine().isPaused());
        EXPECT_TRUE(Script::isInRegion(hero, d.region)) << "in front of the door, at " << hero->getX();
    }
    complaintsFree();
}

TEST_F(Dungeon, TheMapmakersLineIsChosenByTheMap)
{
    struct Case {
        bool mapTaken;
        const char* line;
        const char* mood;
        double up;
    };
    for (const Case& c : {Case{false, HAPPY_LINE, "Happy", 30}, Case{true, ANGRY_LINE, "Angry", 20}}) {
        SCOPED_TRACE(c.mood);
        start(SCENE, {{"Level Specific List", c.mapTaken ? list({"Map"}) : list({})}});
        const auto maker = actor(MAPMAKER);
        EXPECT_EQ(actor(675)->getX() == 0, c.mapTaken);
        EXPECT_EQ(lineAt(now()), nullptr) << "far away: nothing is drawn";
        const double mx = maker->getXCenter();
        standAt(mx - 39 - 12, maker->getYCenter() - 20); // centre 39 to the left: near
        step(3);
        const DrawnString* s = lineAt(now());
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->text, c.line);
        EXPECT_EQ(s->fontID, SPEECH_FONT);
        EXPECT_NEAR(s->x, maker->getScreenX() - 20, 0.5);
        EXPECT_NEAR(s->y, maker->getScreenY() - c.up, 0.5);
        EXPECT_EQ(maker->getAnimation(), c.mood);
        // Exactly 40 to the left, or 60 to the right, is not near.
        for (double dx : {-40.0, 60.0}) {
            standAt(mx + dx - 12, maker->getYCenter() - 20);
            step(2);
            EXPECT_EQ(lineAt(now()), nullptr) << dx;
        }
        EXPECT_EQ(maker->getAnimation(), c.mood) << "keeps the last mood";
        restart();
    }
}

TEST_F(Dungeon, TheDropCutsceneRunsItsSteps)
{
    start(SCENE);
    const auto hero = actor(PLAYER), dropped = actor(625);
    EXPECT_EQ(dropped->getY(), -40);
    standAt(3100, 152); // the band is open at its ends
    step(2);
    EXPECT_TRUE(hero->isBehaviorEnabled("Walking"));
    standAt(3140, 152);
    step(1);
    const int t0 = now();
    EXPECT_EQ(hero->getX(), 3180);
    EXPECT_EQ(hero->getAnimation(), "Idle Left");
    for (const char* b : {"Running", "Walking", "Jumping", "Ducking"}) EXPECT_FALSE(hero->isBehaviorEnabled(b)) << b;
    EXPECT_FALSE(sceneBehaviourEnabled("Pause"));
    EXPECT_EQ(count(1, "fade out", 979), 1);
    EXPECT_TRUE(dropped->alwaysSimulate);
    step(299);
    EXPECT_NE(actor(626)->getX(), 3020);
    step(1);
    EXPECT_EQ(actor(626)->getX(), 3020);
    EXPECT_GE(liveOfType(106) + liveOfType(108) + liveOfType(110), 3);
    step(150);
    EXPECT_EQ(dropped->getY(), -40) << "held until the cutscene has played";
    EXPECT_EQ(liveOfType(860), 1);
    step(249);
    EXPECT_FALSE(field("_CutscenePlayed").asBool());
    step(1);
    EXPECT_TRUE(field("_CutscenePlayed").asBool());
    EXPECT_EQ(liveOfType(860), 0);
    EXPECT_EQ(now() - t0, 700);
    ASSERT_TRUE(stepUntil([&] { return actor(635)->getX() == 2940; }, 300)) << "the landing";
    const int landed = now();
    EXPECT_EQ(dropped->getY(), 40);
    EXPECT_EQ(actor(634)->getY(), 320);
    ASSERT_TRUE(stepUntil([&] { return count(0, "play", 1635) + count(1, "play", 1635) + count(2, "play", 1635) +
                                           count(3, "play", 1635) + count(4, "play", 1635) > 0; },
                          250));
    EXPECT_NEAR(now() - landed, 200, 2);
    ASSERT_TRUE(stepUntil([&] { return hero->isBehaviorEnabled("Walking"); }, 150));
    EXPECT_NEAR(now() - landed, 300, 2);
    EXPECT_EQ(hero->getX(), 1200);
    // Put at y 40, under the hovering foot, which may push her down a little in the same step.
    EXPECT_GE(hero->getY(), 39);
    EXPECT_LE(hero->getY(), 60);
    for (const char* b : {"Running", "Jumping", "Ducking"}) EXPECT_TRUE(hero->isBehaviorEnabled(b)) << b;
    EXPECT_TRUE(sceneBehaviourEnabled("Pause"));
    ASSERT_TRUE(stepUntil([&] { return loops(1, 735) == 1; }, 150));
    EXPECT_NEAR(now() - landed, 400, 2);
    step(100);
    EXPECT_EQ(hero->getX() == 3180, false) << "the cutscene does not start again";
}

TEST_F(Dungeon, WithAutorunTheCutsceneLeavesRunningOff)
{
    start(SCENE, {{"Autorun", true}});
    standAt(3140, 152);
    ASSERT_TRUE(stepUntil([&] { return actor(PLAYER)->isBehaviorEnabled("Walking"); }, 1300));
    EXPECT_FALSE(actor(PLAYER)->isBehaviorEnabled("Running"));
}

TEST_F(Dungeon, TheThirdBandageKillStartsTheDefeat)
{
    start(SCENE);
    const auto hero = actor(PLAYER);
    actor(654)->die();
    EXPECT_TRUE(field("_BandageOneKilled").asBool());
    EXPECT_EQ(field("_Stage").toFloat(), 2);
    actor(655)->die();
    EXPECT_EQ(field("_Stage").toFloat(), 1);
    EXPECT_TRUE(actor(640)->isBehaviorEnabled("Ashiarai Yashki Behaviour"));
    EXPECT_FALSE(field("_BossDefeated").asBool());
    step(2);
    const double x0 = hero->getX(), y0 = hero->getY();
    const double mx = actor(660)->getX(), my = actor(660)->getY();
    actor(656)->die();
    EXPECT_TRUE(field("_BandageThreeKilled").asBool());
    EXPECT_EQ(field("_Stage").toFloat(), 0);
    EXPECT_TRUE(field("_BossDefeated").asBool());
    EXPECT_FALSE(actor(640)->isBehaviorEnabled("Ashiarai Yashki Behaviour"));
    EXPECT_FALSE(actor(647)->isBehaviorEnabled("Ashiarai Shadow Behaviour"));
    EXPECT_EQ(actor(674)->getX(), 700);
    EXPECT_DOUBLE_EQ(actor(640)->getYVelocity(), -30);
    EXPECT_EQ(count(1, "fade out", 979), 1);
    const int killed = now();
    ASSERT_TRUE(stepUntil([&] { return loops(1, 979) == 2; }, 150));
    EXPECT_EQ(now() - killed, 100);
    EXPECT_NEAR(hero->getX(), x0 - 400, 1);
    EXPECT_NEAR(hero->getY(), y0 + 1440, 2);
    EXPECT_EQ(actor(664)->getX(), mx - 400);
    EXPECT_EQ(actor(664)->getY(), my + 1440);
    EXPECT_EQ(actor(634)->getY(), 220);
    EXPECT_EQ(actor(635)->getX(), 0);
    EXPECT_EQ(actor(625)->getX(), 0);
    EXPECT_EQ(count(1, "fade in", 979), 1);
    EXPECT_LT(actor(647)->alpha, 1);
}

TEST_F(Dungeon, AStageOfOneMakesTheFirstKillDecisive)
{
    start(SCENE);
    fw::setField(engine().behaviors->find("SceneEvents_87")->script, "_Stage", 1);
    actor(655)->die();
    EXPECT_TRUE(field("_BossDefeated").asBool());
    EXPECT_FALSE(field("_BandageOneKilled").asBool());
}

// Once the statue in the bottom floor's third room is touched, a fall into
// the pit of the room before it, a run into the mapmaker's spikes two floors
// up, or standing under the foot's stomp, ends in the death and the restart
// at the statue.
TEST_F(Dungeon, APitTheSpikesOrTheFootRestartAtTheCheckpoint)
{
    struct Case {
        const char* how;
        double x, y;
        bool runRight;
    };
    for (const Case& c : {Case{"the pit", 1360, 1480, false}, Case{"the spikes", 57 * 32 - 40, 856, true},
                         Case{"the foot", 1200, 152, false}}) {
        SCOPED_TRACE(c.how);
        start(SCENE);
        std::shared_ptr<Actor> statue;
        for (const auto& a : engine().allActors.values())
            if (a && a->isAlive() && a->typeID == 3304) statue = a;
        ASSERT_TRUE(statue);
        standAt(statue->getX(), statue->getY() + statue->getHeight() - 40);
        ASSERT_TRUE(stepUntil([&] { return isTrue(game("Checkpoint")); }, 30)) << "the statue was not reached";
        standAt(c.x, c.y);
        if (c.runRight) press("right");
        const size_t before = loads.size();
        ASSERT_TRUE(stepUntil([&] { return loads.size() > before; }, 2500)) << "no restart";
        release("right");
        EXPECT_EQ(loads.back().sceneID, SCENE);
        ASSERT_TRUE(stepUntil([&] { return !engine().isTransitioning(); }, 200));
        EXPECT_NEAR(player()->getX(), statue->getX(), 1);
        EXPECT_NEAR(player()->getY(), statue->getY() + 20, 8);
        complaintsFree();
        restart();
    }
}

// The foot's room has no way out: only the foot's defeat lets her leave,
// dropping her into the first room, whose left end is the map exit.
TEST_F(Dungeon, OnlyTheFootsDefeatLeadsOutOfItsRoom)
{
    start(SCENE);
    const auto hero = actor(PLAYER);
    standAt(1100, 152);
    for (const char* way : {"right", "left"}) {
        press(way);
        pressAt(now() + 30, "action1");
        releaseAt(now() + 60, "action1");
        step(300);
        release(way);
        EXPECT_TRUE(Script::isInRegion(hero, 1)) << way << ": at " << hero->getX() << "," << hero->getY();
    }
    for (int bandage : {654, 655, 656}) actor(bandage)->die();
    ASSERT_TRUE(stepUntil([&] { return Script::isInRegion(hero, 24); }, 200)) << "at " << hero->getX() << "," << hero->getY();
    press("left");
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 600)) << "at " << hero->getX() << "," << hero->getY();
    EXPECT_EQ(switches.back().sceneID, 24);
    complaintsFree();
}

// The goal fills the low passage before the map exit: a run and a jump at it
// from the room's far end still ring it, and its way to the map (a circle of
// four seconds, after the save) comes first.
TEST_F(Dungeon, ARunAndAJumpAtTheGoalStillRingIt)
{
    start(SCENE);
    standAt(980, 1592);
    press("left");
    press("action2");
    pressAt(now() + 20, "action1");
    releaseAt(now() + 50, "action1");
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 800)) << "at " << actor(PLAYER)->getX();
    EXPECT_DOUBLE_EQ(switches[0].leaveSeconds, 4);
    EXPECT_EQ(switches[0].sceneID, 24);
    EXPECT_FALSE(saves.empty());
    EXPECT_EQ(game("Cutscene").toString(), "House 02 CUT") << "a first clear leaves the square's reveal for the map";
    complaintsFree();
}

} // namespace game_test
