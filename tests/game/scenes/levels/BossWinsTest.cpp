// The boss fights played with the controls alone, as a player would: the
// test reads what is on screen (where the foot hovers, where the boss
// stands) to choose its keys, and never moves an actor or sets an
// attribute once the scene runs. Each fight is won, its bone (or flag)
// picked up, and a death always ends in the scene's restart.

#include "LevelFixture.h"

#include "engine/Engine.h"
#include "engine/models/scene/ScrollingBitmap.h"
#include "engine/models/scene/layers/BackgroundLayer.h"

using brisane::Actor;
using brisane::Script;

namespace game_test {

namespace {

class BossWins : public LevelFixture {
protected:
    std::shared_ptr<Actor> hero;

    void play(int scene, std::initializer_list<const char*> flags = {})
    {
        auto l = fw::newArray();
        for (const char* f : flags) l->push_back(fw::Dynamic(std::string(f)));
        start(scene, {{"Game List", fw::Dynamic(l)}, {"Total Bones", double(flags.size())}});
        hero = player();
        ASSERT_TRUE(hero);
    }
    bool holds(const char* flag)
    {
        const auto l = game("Game List");
        if (!l.isArray()) return false;
        for (const auto& v : *l.asArray())
            if (v.isString() && v.asString() == flag) return true;
        return false;
    }
    double heroX() { return hero->getX() + hero->getWidth() / 2; }
    bool onGround() { return isTrue(value(hero, "On Ground?")); }

    // Holds one control until `done` or `limit` steps, then lets it go.
    bool hold(const char* control, const std::function<bool()>& done, int limit = 600)
    {
        press(control);
        const bool ok = stepUntil(done, limit);
        release(control);
        step();
        return ok;
    }
    // Walks until the player's centre is within a few pixels of x.
    bool walkTo(double x, int limit = 800)
    {
        if (std::abs(heroX() - x) < 4) return true;
        const bool right = heroX() < x;
        const bool ok = hold(right ? "right" : "left",
                             [&] { return right ? heroX() >= x - 2 : heroX() <= x + 2; }, limit);
        stepUntil([&] { return std::abs(hero->getXVelocity()) < 0.5; }, 60);
        return ok;
    }
    // A jump, drifting toward `direction` ("" for straight up) while in the air.
    void jump(const char* direction = "", int drift = 40)
    {
        stepUntil([&] { return onGround(); }, 200);
        press("action1");
        if (*direction) press(direction);
        step(drift);
        if (*direction) release(direction);
        stepUntil([&] { return onGround(); }, 200);
        release("action1");
        step();
    }
    // Through a door: "up" in front of it, then the passage's second.
    void throughDoor(const std::shared_ptr<Actor>& door)
    {
        walkTo(door->getX() + door->getWidth() / 2);
        const double x = hero->getX(), y = hero->getY();
        press("up");
        step(2);
        release("up");
        ASSERT_TRUE(stepUntil([&] { return std::abs(hero->getX() - x) + std::abs(hero->getY() - y) > 50; }, 200))
            << "the door stays shut";
        step(60);
    }
    // Steps until `done`, steering in the air toward the middle of `target`
    // (or the point `at` pixels from its left edge; both direction keys let
    // go near it).
    bool steerOnto(const std::shared_ptr<Actor>& target, const std::function<bool()>& done, int limit, double at = -1)
    {
        const auto centre = [&] { return target->getX() + (at < 0 ? target->getWidth() / 2 : at); };
        const bool ok = stepUntil([&] {
            const double dx = centre() - heroX() - hero->getXVelocity() * 0.6;
            release(dx > 3 ? "left" : "right");
            if (std::abs(dx) > 3) press(dx > 0 ? "right" : "left");
            else release(dx > 0 ? "right" : "left");
            return done();
        }, limit);
        release("left");
        release("right");
        return ok;
    }
    // The foot fight of Boss01 and the Boss House: wait beside the bucket, on
    // its open side, a little nearer or farther each round; when the foot
    // winds up, run out from under it, so that it comes down on the bucket
    // alone and the splash washes a bandage off where one rides over it.
    void beatTheFoot(int scene)
    {
        const auto foot = actor(23), bucket = actor(6);
        const auto footCentre = [&] { return foot->getX() + foot->getWidth() / 2; };
        const auto fighting = [&] { return Script::asNumber(sceneField(scene, "_Stage")) >= 1; };
        const double gaps[] = {24, 8, 40, 16, 32, 4, 48};
        // Over the bucket.
        jump("right", 60);
        for (int round = 0; round < 40 && fighting(); ++round) {
            SCOPED_TRACE(round);
            stepUntil([&] { return std::abs(bucket->getYVelocity()) < 0.1 && bucket->getY() > 100; }, 300);
            const bool leftBucket = bucket->getX() < 300;
            const double gap = gaps[round % 7];
            const double beside = leftBucket ? bucket->getX() + bucket->getWidth() + gap : bucket->getX() - gap;
            walkTo(beside);
            ASSERT_TRUE(stepUntil([&] { return foot->getAnimation() == "Hit" || !fighting(); }, 1100)) << "no stomp";
            if (!fighting()) break;
            press("action2");
            hold(leftBucket ? "right" : "left", [&] {
                return leftBucket ? hero->getX() > footCentre() + 52 : hero->getX() + hero->getWidth() < footCentre() - 52;
            }, 150);
            release("action2");
            stepUntil([&] { return foot->getAnimation() == "Idle" || hero->getAnimation() == "Death"; }, 300);
            ASSERT_NE(hero->getAnimation(), "Death") << "crushed at " << now() << ": foot " << footCentre() << ", hero "
                                                     << heroX() << ", bucket " << bucket->getX();
        }
        ASSERT_FALSE(fighting()) << "the bandages stay on";
    }
    // Right into the boss exit, over the bucket if it stands in the way.
    void outRight()
    {
        for (int tries = 0; tries < 4 && switches.empty(); ++tries) {
            hold("right", [&] { return !switches.empty(); }, 200);
            if (switches.empty()) jump("right", 40);
        }
        ASSERT_FALSE(switches.empty()) << "no way out";
    }
    bool reloaded(int scene, size_t before)
    {
        return loads.size() > before && loads.back().sceneID == scene;
    }
};

// ---- Boss01: the foot ------------------------------------------------------------------------

constexpr int BOSS01 = 34;

TEST_F(BossWins, ACrushedHeroineInBoss01FallsOutAndTheArenaRestartsWithinFiveSeconds)
{
    play(BOSS01);
    const auto foot = actor(23);
    // Standing still under the foot until it comes down on her.
    ASSERT_TRUE(stepUntil([&] { return hero->getAnimation() == "Death"; }, 1400)) << "never crushed";
    const int crushed = now();
    const size_t before = loads.size();
    EXPECT_FALSE(hero->isBehaviorEnabled("Walking"));
    ASSERT_TRUE(stepUntil([&] { return reloaded(BOSS01, before); }, 500)) << "left standing dead";
    EXPECT_LE(now() - crushed, 500);
    hero = player();
    ASSERT_TRUE(hero);
    EXPECT_NE(hero->getAnimation(), "Death");
    step(120);
    EXPECT_TRUE(hero->isBehaviorEnabled("Walking"));
    (void)foot;
    complaintsFree();
}

TEST_F(BossWins, Boss01IsWonByLuringTheStompsOntoTheBucketsAndGivesBoneOne)
{
    play(BOSS01);
    EXPECT_FALSE(holds("Bone01"));
    beatTheFoot(BOSS01);
    ASSERT_TRUE(isTrue(sceneField(BOSS01, "_BossDefeated"))) << "the bandages stay on";
    EXPECT_EQ(actor(61)->getX(), 300) << "the bone comes out";
    if (!holds("Bone01")) {
        ASSERT_TRUE(walkTo(actor(61)->getX() + 10));
    }
    step(20);
    EXPECT_TRUE(holds("Bone01"));
    EXPECT_EQ(Script::asNumber(game("Total Bones")), 1);
    outRight();
    EXPECT_EQ(switches[0].sceneID, 24);
    EXPECT_EQ(game("Cutscene").asString(), "Boss 01 CUT");
    complaintsFree();
}

// ---- Boss02: the oni ------------------------------------------------------------------------

constexpr int BOSS02 = 37;

TEST_F(BossWins, Boss02IsWonByLandingOnTheOniThreeTimesAndGivesBoneTwo)
{
    play(BOSS02);
    hero = actor(2);
    EXPECT_FALSE(holds("Bone02"));
    const auto oni = actor(253);
    const auto hp = [&] { return Script::asNumber(sceneField(BOSS02, "_OniHP")); };
    const auto block1 = actor(1), block3 = actor(3);
    const auto on = [&](const std::shared_ptr<Actor>& b) {
        return onGround() && hero->getX() + hero->getWidth() > b->getX() && hero->getX() < b->getX() + b->getWidth() &&
               std::abs(hero->getY() + hero->getHeight() - b->getY()) < 4;
    };
    // Thrown up at the start, she comes down on block 1; while the blocks
    // are low, over to block 3, the one that rises beside the oni's ledge.
    ASSERT_TRUE(stepUntil([&] { return on(block1); }, 300));
    walkTo(block1->getX() + block1->getWidth() - 14);
    jump("right", 45);
    ASSERT_TRUE(on(block3)) << "missed block 3: " << hero->getX() << "," << hero->getY();
    // Clear of the ledge overhead, and at the top off onto it, by the oni.
    walkTo(block3->getX() + 18);
    ASSERT_TRUE(stepUntil([&] { return block3->getY() < 224; }, 900)) << "block 3 never rises";
    hold("right", [&] { return hero->getX() + hero->getWidth() >= oni->getX() - 1; }, 100);
    ASSERT_TRUE(stepUntil([&] { return onGround(); }, 100));
    ASSERT_LE(hero->getY() + hero->getHeight(), oni->getY() + oni->getHeight() + 1) << "not on the ledge";
    EXPECT_FALSE(hero->isBehaviorEnabled("Camera Follow Player")) << "the two-target camera has the view";
    const auto watched = actor(499);
    EXPECT_EQ(watched->getX(), 440) << "the companion is not up yet";
    for (int tries = 0; tries < 8 && hp() >= 1 && hp() <= 3; ++tries) {
        SCOPED_TRACE(tries);
        ASSERT_TRUE(stepUntil([&] { return onGround() || hp() > 3; }, 300))
            << "she never lands: " << hero->getX() << "," << hero->getY() << " hp " << hp();
        if (hp() > 3) break;
        ASSERT_TRUE(isTrue(sceneField(BOSS02, "_PlayerAlive")));
        const double before = hp();
        // Up, and steered over the oni's middle all the way down onto it.
        press("action1");
        steerOnto(oni, [&] { return hp() != before; }, 160);
        release("action1");
        step();
    }
    ASSERT_EQ(hp(), 5) << "the oni stands";
    EXPECT_EQ(watched->getX(), 80) << "the companion followed her up to the oni's height";
    ASSERT_TRUE(isTrue(sceneField(BOSS02, "_PlayerAlive")));
    // The bone comes in two seconds after the win; then the way out.
    const auto bone = actor(377);
    ASSERT_TRUE(stepUntil([&] { return bone->getX() == 260; }, 300));
    ASSERT_TRUE(stepUntil([&] { return onGround(); }, 300));
    for (int tries = 0; tries < 4 && !holds("Bone02"); ++tries) {
        walkTo(bone->getX() + bone->getWidth() / 2);
        if (!holds("Bone02")) jump();
    }
    EXPECT_TRUE(holds("Bone02"));
    EXPECT_EQ(actor(378)->getX(), 474) << "no tape before the bone is held";
    for (int tries = 0; tries < 4 && switches.empty(); ++tries) {
        hold("right", [&] { return !switches.empty(); }, 300);
        if (switches.empty()) jump("right", 60);
    }
    ASSERT_FALSE(switches.empty()) << "no way out";
    EXPECT_EQ(switches[0].sceneID, 24);
    EXPECT_EQ(game("Cutscene").asString(), "Boss 02 CUT");
    complaintsFree();
}

// ---- Boss03: the skeleton --------------------------------------------------------------------

constexpr int BOSS03 = 39;

TEST_F(BossWins, Boss03IsWonByOutrunningTheArmsToTheExitWithBoneThree)
{
    play(BOSS03);
    // Right, under the hovering arm, over the gap, on past the bone.
    ASSERT_TRUE(hold("right", [&] { return heroX() > 1570; }, 1200));
    ASSERT_NE(hero->getAnimation(), "Death");
    press("right");
    jump("right", 60);
    ASSERT_NE(hero->getAnimation(), "Death");
    ASSERT_GT(heroX(), 1680) << "in the gap";
    ASSERT_TRUE(hold("right", [&] { return !switches.empty(); }, 1500)) << "no way out";
    EXPECT_TRUE(holds("Bone03"));
    EXPECT_EQ(Script::asNumber(game("Total Bones")), 1);
    EXPECT_EQ(switches[0].sceneID, 24);
    EXPECT_EQ(game("Cutscene").asString(), "Boss 03 CUT");
    complaintsFree();
}

TEST_F(BossWins, Boss03sArmsKillAndTheRunRestarts)
{
    play(BOSS03);
    // Jumping up into the arm that hovers ahead.
    ASSERT_TRUE(hold("right", [&] { return heroX() > actor(5)->getX() + 10; }, 600));
    const size_t before = loads.size();
    jump();
    EXPECT_EQ(hero->getAnimation(), "Death");
    EXPECT_TRUE(stepUntil([&] { return reloaded(BOSS03, before); }, 500)) << "left dead";
}

// ---- the Boss House: the foot, then the wheel yokai and its bouncer below ---------------------

constexpr int BOSS_HOUSE = 89;
// Where she lands on the wheel yokai, from its left edge: on its right
// part, clear of the wheel on its top left (the landing's push drives her
// left a little each time).
constexpr double WHEEL_CLEAR = 62;

class BossHouse : public BossWins {
protected:
    void winTheFoot()
    {
        play(BOSS_HOUSE);
        beatTheFoot(BOSS_HOUSE);
        // The way on to the doors is right, over the bucket if it stands there.
        const auto bucket = actor(6);
        if (bucket->getX() > heroX()) {
            walkTo(bucket->getX() - 30);
            jump("right", 45);
        }
    }
};

TEST_F(BossHouse, TheFootIsBeatenBoneOnePickedUpAndTheExitRecordsTheWin)
{
    winTheFoot();
    if (!holds("Bone01")) {
        ASSERT_TRUE(walkTo(actor(61)->getX() + 10));
    }
    EXPECT_TRUE(holds("Bone01"));
    outRight();
    EXPECT_TRUE(holds("Boss 01 Beat"));
    EXPECT_EQ(switches[0].sceneID, 24);
    complaintsFree();
}

// The wheel yokai's hall, as in its test arena: she waits on the shelter
// ledge until it has rolled into the obstacle of its window, drops down,
// jumps and steers onto its right half, away from the wheel, and moves on;
// in the next arena likewise, until it dies. Then the tape in the last.
TEST_F(BossHouse, TheWheelYokaisHallIsReachedByItsDoorAndWonAndGivesItsTape)
{
    winTheFoot();
    throughDoor(actor(60));
    ASSERT_GT(hero->getY(), 300) << "not in the hall";
    const auto boss = actor(101);
    const auto get = [&](const char* name) { return boss->getValue("New Wanyudo Behaviour", name); };
    for (int jump = 0; jump < 3 && isTrue(get("Alive")); ++jump) {
        SCOPED_TRACE(jump);
        const double hits = Script::asNumber(get("HP"));
        ASSERT_TRUE(stepUntil([&] { return boss->getAnimation() == "Confusion"; }, 3000)) << "never confused";
        const double right = boss->getX() + boss->getWidth();
        ASSERT_TRUE(hold("left", [&] { return hero->getX() < right + 70; }, 600));
        ASSERT_TRUE(stepUntil([&] { return onGround() && std::abs(hero->getXVelocity()) < 0.1; }));
        press("action1");
        steerOnto(boss, [&] { return Script::asNumber(get("HP")) > hits; }, 200, WHEEL_CLEAR);
        release("action1");
        ASSERT_GT(Script::asNumber(get("HP")), hits) << "she never lands on it";
        hold("right", [] { return false; }, 60);
        ASSERT_NE(hero->getAnimation(), "Death");
        if (!isTrue(get("Alive"))) break;
        step(500);
        const double target = boss->getX() + 200;
        ASSERT_TRUE(hold("right", [&] { return hero->getX() > target; }, 1000)) << "the way is shut";
    }
    ASSERT_FALSE(isTrue(get("Alive")));
    EXPECT_EQ(boss->getAnimation(), "Death");
    step(500); // the last arena opens
    for (int tries = 0; tries < 12 && !holds("Tape24"); ++tries) {
        const double from = hero->getX();
        hold("right", [&] { return holds("Tape24"); }, 300);
        if (!holds("Tape24") && hero->getX() - from < 100) jump("right", 40); // over a step
    }
    ASSERT_TRUE(holds("Tape24")) << "no tape: " << hero->getX() << "," << hero->getY() << " barrier "
                                 << actor(102)->getX();
    ASSERT_NE(hero->getAnimation(), "Death");
    complaintsFree();
}

// One landing, and she jumps off at once: two seconds later the yokai
// flees to the right across its arena, in sight, before it is set down in
// the next one.
TEST_F(BossHouse, TheWheelYokaiFleesRightAcrossItsArenaAfterOneLanding)
{
    winTheFoot();
    throughDoor(actor(60));
    const auto boss = actor(101);
    const auto get = [&](const char* name) { return boss->getValue("New Wanyudo Behaviour", name); };
    ASSERT_TRUE(stepUntil([&] { return boss->getAnimation() == "Confusion"; }, 3000)) << "never confused";
    const double right = boss->getX() + boss->getWidth();
    ASSERT_TRUE(hold("left", [&] { return hero->getX() < right + 70; }, 600));
    ASSERT_TRUE(stepUntil([&] { return onGround() && std::abs(hero->getXVelocity()) < 0.1; }));
    press("action1");
    steerOnto(boss, [&] { return Script::asNumber(get("HP")) > 0; }, 200, WHEEL_CLEAR);
    release("action1");
    step();
    press("action1");
    press("right");
    stepUntil([&] { return hero->getX() > boss->getX() + boss->getWidth() + 40; }, 150);
    release("action1");
    release("right");
    ASSERT_LT(Script::asNumber(get("HP")), 3) << "it died of the landings";
    const double stompedAt = boss->getX();
    ASSERT_TRUE(stepUntil([&] { return boss->getAnimation() == "Flee Right"; }, 250)) << "it never flees";
    double farthest = stompedAt;
    stepUntil([&] {
        farthest = std::max(farthest, boss->getX());
        return boss->getAnimation() != "Flee Right";
    }, 300);
    EXPECT_GT(farthest, stompedAt + 150) << "it flees no farther than " << farthest << " from " << stompedAt;
    EXPECT_GT(boss->getX(), 800) << "not set down in the next arena";
    ASSERT_NE(hero->getAnimation(), "Death");
}

// The bouncer's yard: it rests until a solid ball strikes it; pushed into
// its right side by the ball beside the door, it rolls off to the left and
// stands confused in its window, where two landings kill it and its tape
// comes out. The first ball, pushed against the hit target, makes it flinch.
TEST_F(BossHouse, TheBouncersYardIsReachedByItsDoorAndTheBouncerRollsIsStoppedAndStompedForItsTape)
{
    winTheFoot();
    throughDoor(actor(62));
    ASSERT_GT(hero->getY(), 600) << "not in the yard";
    const auto bouncer = actor(201);
    const auto bouncerHP = [&] { return Script::asNumber(bouncer->getValue("Wanyudo Behaviour", "HP")); };
    // Walking into a ball moves it, not the bouncer: it stays at rest.
    step(100);
    EXPECT_EQ(bouncer->getAnimation(), "Idle");
    ASSERT_TRUE(hold("left", [&] { return bouncer->getAnimation() == "Confusion"; }, 800)) << "never stopped";
    EXPECT_GT(bouncer->getX(), 300);
    EXPECT_LT(bouncer->getX(), 400);
    EXPECT_EQ(bouncerHP(), 2) << "pushing does it no harm";
    for (int tries = 0; tries < 6 && bouncerHP() >= 1; ++tries) {
        SCOPED_TRACE(tries);
        ASSERT_TRUE(stepUntil([&] { return onGround(); }, 300));
        const double before = bouncerHP();
        press("action1");
        steerOnto(bouncer, [&] { return bouncerHP() < before; }, 200);
        release("action1");
        step(30);
    }
    ASSERT_LT(bouncerHP(), 1);
    // The tape comes out above it (taken at once, bouncing on it, or with a jump).
    const auto tape = actor(210);
    for (int tries = 0; tries < 4 && tape && !holds("Tape25"); ++tries) {
        EXPECT_LT(tape->getX(), 700) << "the tape stays in the wall";
        stepUntil([&] { return onGround(); }, 300);
        press("action1");
        steerOnto(tape, [&] { return holds("Tape25"); }, 150);
        release("action1");
    }
    EXPECT_TRUE(holds("Tape25"));
    // Off it to the left, the first ball pushed against the hit target.
    const auto target = actor(211);
    ASSERT_TRUE(hold("left", [&] { return target->getAnimation() == "Injured"; }, 400)) << "the target is never hit";
    // Back up through the yard's door.
    step(600);
    throughDoor(actor(260));
    EXPECT_LT(hero->getY(), 240) << "back in the arena";
    complaintsFree();
}

TEST_F(BossWins, Boss02sDeadlyBandRestartsTheArena)
{
    play(BOSS02);
    hero = actor(2);
    // Off block 1 to the left, down the shaft past its deadly band.
    ASSERT_TRUE(stepUntil([&] { return actor(1)->getY() < 300; }, 900));
    const size_t before = loads.size();
    hold("left", [&] { return !isTrue(sceneField(BOSS02, "_PlayerAlive")); }, 400);
    ASSERT_FALSE(isTrue(sceneField(BOSS02, "_PlayerAlive")));
    EXPECT_TRUE(stepUntil([&] { return reloaded(BOSS02, before); }, 500)) << "left falling";
}

// ---- Boss04 V2: the final fight ---------------------------------------------------------------

constexpr int BOSS04V2 = 95;

TEST_F(BossWins, TheFinalFightsBallsLockSolidByTheCoinsCarried)
{
    play(BOSS04V2);
    const auto yellow = actor(40), orange = actor(41), white = actor(42);
    step(100);
    for (const auto& ball : {yellow, orange, white}) EXPECT_EQ(ball->getAnimation(), "Ball");
    // The first coin lies on the floor ahead.
    ASSERT_TRUE(hold("right", [&] { return Script::asNumber(game("Coin")) >= 1; }, 400));
    EXPECT_TRUE(stepUntil([&] { return yellow->getAnimation() == "Solid"; }, 100)) << "one coin locks yellow";
    EXPECT_EQ(orange->getAnimation(), "Ball");
    EXPECT_EQ(white->getAnimation(), "Ball");
    ASSERT_TRUE(hold("right", [&] { return Script::asNumber(game("Coin")) >= 2; }, 400));
    step(100);
    EXPECT_EQ(white->getAnimation(), "Ball") << "two coins are not enough for the white one";
    complaintsFree();
}

TEST_F(BossWins, TheFinalFightIsWonByPushingTheWhiteBallFromTheLedge)
{
    play(BOSS04V2, {"Bone01", "Bone02", "Bone03"});
    const auto boss = actor(24), white = actor(42);
    // Layer 9, which the reveal sets scrolling, is the clouds behind the hall.
    const auto sky = std::dynamic_pointer_cast<brisane::BackgroundLayer>(Script::engine->getLayer(0, "9"));
    ASSERT_TRUE(sky) << "layer 9 is a background";
    const auto clouds = std::dynamic_pointer_cast<brisane::ScrollingBitmap>(sky->getBitmap());
    ASSERT_TRUE(clouds);
    EXPECT_FALSE(clouds->scrolling) << "still before the reveal";
    // The floor coins, then the yellow ball pushed through the band: an
    // ordinary hit, after which the boss is alive again.
    ASSERT_TRUE(hold("right", [&] { return heroX() > 440; }, 600)) << "stuck on the floor";
    EXPECT_EQ(Script::asNumber(game("Coin")), 2);
    const auto all = started();
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const SoundEvent& e) { return e.soundID == 2419; }), 1);
    step(60);
    EXPECT_EQ(boss->getAnimation(), "Alive");
    // Back to the steps, and up onto the ledge.
    ASSERT_TRUE(walkTo(115));
    jump("left", 25);
    jump("right", 30);
    EXPECT_EQ(Script::asNumber(game("Coin")), 3);
    jump("right", 45);
    ASSERT_LE(hero->getY(), 200) << "not on the ledge: " << heroX() << ", " << hero->getY();
    step();
    const double drift = clouds->xP;
    step(10);
    EXPECT_NE(clouds->xP, drift) << "the reveal sets the clouds drifting";
    ASSERT_TRUE(stepUntil([&] { return white->getAnimation() == "Solid"; }, 100));
    ASSERT_TRUE(hold("right", [&] { return !switches.empty(); }, 600)) << "the last blow never lands";
    EXPECT_TRUE(holds("Game Complete"));
    EXPECT_EQ(switches[0].sceneID, 101);
    EXPECT_FALSE(saves.empty());
    complaintsFree();
}

TEST_F(BossWins, TheFinalFightsSpikesKillAndTheFightRestarts)
{
    play(BOSS04V2);
    // Right, pushing the balls up to the spikes, and over them onto the spikes.
    hold("right", [&] { return hero->getAnimation() == "Death"; }, 400);
    for (int tries = 0; tries < 3 && hero->getAnimation() != "Death"; ++tries) {
        press("action1");
        steerOnto(actor(44), [&] { return hero->getAnimation() == "Death"; }, 150);
        release("action1");
    }
    ASSERT_EQ(hero->getAnimation(), "Death") << "the spikes are harmless";
    const size_t before = loads.size();
    EXPECT_TRUE(stepUntil([&] { return reloaded(BOSS04V2, before); }, 500)) << "left dead";
}

// ---- the intros walked into, and the first Boss04 ------------------------------------------

struct IntroWalk {
    int scene, next;
    int bones;
};

class IntroWalked : public BossWins, public ::testing::WithParamInterface<IntroWalk> {};

TEST_P(IntroWalked, WalkingInStartsTheCutsceneAndItsSwitchFollows)
{
    const IntroWalk c = GetParam();
    if (c.bones == 3) play(c.scene, {"Bone01", "Bone02", "Bone03"});
    else play(c.scene);
    ASSERT_TRUE(hold("right", [&] { return !hero->isBehaviorEnabled("Walking"); }, 800)) << "no cutscene";
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 1000));
    EXPECT_EQ(switches[0].sceneID, c.next);
    complaintsFree();
}

INSTANTIATE_TEST_SUITE_P(Intros, IntroWalked,
                         ::testing::Values(IntroWalk{35, 34, 0}, IntroWalk{88, 34, 0}, IntroWalk{38, 37, 0},
                                           IntroWalk{94, 39, 0}, IntroWalk{97, 95, 3}, IntroWalk{97, 24, 0},
                                           IntroWalk{45, 41, 3}, IntroWalk{45, 24, 0}),
                         [](const ::testing::TestParamInfo<IntroWalk>& info) {
                             return "Scene" + std::to_string(info.param.scene) + "To" + std::to_string(info.param.next);
                         });

// Up on the ledge by the left wall while the oni walks its shelf and comes
// down; when it walks back along the floor toward her, off the ledge and
// onto its head.
TEST_F(BossWins, Boss04IsWonByDroppingOntoTheOniFromTheLedgeOnceItIsDown)
{
    play(41);
    const auto boss = actor(32);
    press("action1");
    step(30);
    release("action1");
    ASSERT_TRUE(stepUntil([&] { return onGround(); }, 200));
    EXPECT_LT(hero->getY() + hero->getHeight(), 330) << "not on the ledge";
    ASSERT_TRUE(stepUntil([&] { return boss->getY() > 340 && boss->getAnimation() == "Walk Left" && boss->getX() < 200; }, 2000));
    EXPECT_TRUE(switches.empty()) << "won before it came down";
    walkTo(110);
    for (int tries = 0; tries < 4 && switches.empty(); ++tries) {
        steerOnto(boss, [&] { return !switches.empty() || hero->getY() > 300; }, 150);
        stepUntil([&] { return onGround() || !switches.empty(); }, 100);
        if (switches.empty()) {
            press("action1");
            steerOnto(boss, [&] { return !switches.empty(); }, 120);
            release("action1");
        }
    }
    ASSERT_FALSE(switches.empty()) << "never on top of it";
    EXPECT_TRUE(holds("Boss 04 Beat"));
    EXPECT_EQ(switches[0].sceneID, 84);
    complaintsFree();
}

// ---- the pause menu of every boss scene -------------------------------------------------------

class BossPause : public BossWins, public ::testing::WithParamInterface<int> {};

TEST_P(BossPause, EnterOpensTheMenuAndItsRetryRowRestartsTheScene)
{
    const int scene = GetParam();
    play(scene);
    step(20);
    press("enter");
    step(2);
    release("enter");
    ASSERT_TRUE(engine().isPaused()) << "no pause menu";
    EXPECT_EQ(liveOfType(791), 1) << "the menu's title";
    EXPECT_EQ(liveOfType(799), 1) << "its cursor";
    // The second row, retry.
    press("down");
    step(2);
    release("down");
    const size_t before = loads.size();
    press("action1");
    step(2);
    release("action1");
    ASSERT_TRUE(stepUntil([&] { return reloaded(scene, before); }, 300)) << "no retry";
    complaintsFree();
}

INSTANTIATE_TEST_SUITE_P(Scenes, BossPause, ::testing::Values(34, 35, 37, 38, 39, 41, 45, 88, 89, 94, 95, 97),
                         [](const ::testing::TestParamInfo<int>& info) { return "Scene" + std::to_string(info.param); });

} // namespace

} // namespace game_test
