// The boss behaviours played on their arenas: the wheel yokai in "Wheel
// Yokai Arena" (3830), the smaller wheel yokai in "Wheel Bouncer Yard"
// (3831), the skeleton in "Skeleton Arena" (3832), and the bath-house foot
// with its shadow and bandages in "Bath-House Arena" (3833).

#include <cmath>
#include <set>

#include "../../GameFixture.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/SheetAnimation.h"
#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "engine/behavior/Behavior.h"
#include "engine/behavior/BehaviorManager.h"
#include "engine/models/Region.h"
#include "game/behaviours/creatures/Design_440_440_WanyudoBehaviour.h"

using brisane::Actor;
using brisane::Script;

namespace game_test {

namespace {

constexpr int WHEEL_ARENA = 3830, BOUNCER_YARD = 3831, SKELETON_ARENA = 3832, BATH_ARENA = 3833;

class Bosses : public GameFixture {
protected:
    std::vector<std::shared_ptr<Actor>> ofType(int typeID)
    {
        std::vector<std::shared_ptr<Actor>> out;
        const auto list = Script::getActorsOfType(Script::getActorType(typeID));
        if (list)
            for (const auto& a : *list)
                if (a && a->isAlive()) out.push_back(a);
        return out;
    }
    static bool tinted(const std::shared_ptr<Actor>& a)
    {
        const auto it = a->animationMap.find(a->getAnimation());
        const auto* sheet = it == a->animationMap.end() ? nullptr
                                                        : dynamic_cast<brisane::SheetAnimation*>(it->second.get());
        return sheet && sheet->tint;
    }
    // Holds the camera centred on x, so that what lies there is simulated.
    void look(double x)
    {
        player()->disableBehavior("Camera Follow Player");
        engine().moveCamera(x, 120);
        step();
    }
    // Places `a` so that it just overlaps `target`'s left or right side, on
    // the floor row.
    static void touchSide(const std::shared_ptr<Actor>& a, const std::shared_ptr<Actor>& target, bool left)
    {
        a->setX(left ? target->getX() - a->getWidth() : target->getX() + target->getWidth());
        a->setY(184);
        a->setXVelocity(0);
        a->setYVelocity(0);
    }
};

// ---- the wheel yokai --------------------------------------------------------------

constexpr const char* WHEEL_BOSS = "New Wanyudo Behaviour";
constexpr int BOSS = 1, BARRIER = 2, WHEEL = 3, COMPANION = 26;
constexpr int YELLOW_BALL = 20, ORANGE_BALL = 22, RED_BALL = 23;

class WheelYokai : public Bosses {
protected:
    std::shared_ptr<Actor> boss, hero, wheel;

    void play()
    {
        start(WHEEL_ARENA);
        boss = actor(BOSS);
        wheel = actor(WHEEL);
        hero = player();
        ASSERT_TRUE(boss && wheel && hero);
    }
    fw::Dynamic get(const char* name) { return attribute(boss, WHEEL_BOSS, name); }
    // Drops the player on the boss's right half, away from the wheel, and
    // takes her off again once the stomp is counted; the step it counted in.
    int stomp()
    {
        const double hits = get("HP").asFloat();
        hero->setX(boss->getX() + boss->getWidth() - hero->getWidth() - 4);
        hero->setY(boss->getY() - hero->getHeight() - 2);
        hero->setXVelocity(0);
        hero->setYVelocity(0);
        EXPECT_TRUE(stepUntil([&] { return get("HP").asFloat() > hits; }, 50)) << "she never lands on it";
        const int landed = now();
        step(3); // her contact with its top lasts a few steps: one landing
        EXPECT_EQ(get("HP").asFloat(), hits + 1);
        hero->setX(boss->getX() + 300);
        hero->setY(60);
        return landed;
    }
};

TEST_F(WheelYokai, AnObstacleConfusesItOnlyStrictlyInsideItsWindowAndBouncesItElsewhere)
{
    struct Case {
        int obstacle;
        double centre;
        bool confused;
    };
    const Case cases[] = {
        {YELLOW_BALL, 340, false}, {YELLOW_BALL, 341, true},  {YELLOW_BALL, 459, true},  {YELLOW_BALL, 460, false},
        {YELLOW_BALL, 1100, false}, {YELLOW_BALL, 1101, true}, {YELLOW_BALL, 1199, true}, {YELLOW_BALL, 1200, false},
        {ORANGE_BALL, 1900, false}, {ORANGE_BALL, 1950, true}, {ORANGE_BALL, 2000, false}, {ORANGE_BALL, 1400, false},
        {RED_BALL, 2700, false},   {RED_BALL, 2750, true},    {RED_BALL, 2800, false},   {RED_BALL, 400, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "obstacle " << c.obstacle << " at centre " << c.centre);
        play();
        for (int parked : {YELLOW_BALL, ORANGE_BALL, RED_BALL}) actor(parked)->setX(520);
        boss->setValue(WHEEL_BOSS, "Speed", 0); // it stands where it is put
        boss->setXVelocity(0);
        boss->setX(c.centre - boss->getWidth() / 2);
        step();
        ASSERT_EQ(boss->getXCenter(), c.centre);
        ASSERT_FALSE(isTrue(get("Can See Player?"))) << "she is in the shelter";
        look(c.centre);
        touchSide(actor(c.obstacle), boss, true);
        step(2);
        EXPECT_EQ(isTrue(get("Stunned?")), c.confused);
        if (c.confused) {
            EXPECT_EQ(boss->getAnimation(), "Confusion");
            EXPECT_EQ(wheel->getAnimation(), "Stopped");
        } else {
            EXPECT_TRUE(isTrue(get("Bumped Into Block?")));
            EXPECT_TRUE(isTrue(get("Moving Right?"))) << "hit on its left, it rolls right";
        }
    }
}

TEST_F(WheelYokai, ChasesOutsideTheShelterWithADeadZoneAndRollsBlindlyInside)
{
    play();
    ASSERT_TRUE(stepUntil([&] { return boss->getXVelocity() != 0; }, 20));
    EXPECT_NEAR(boss->getXVelocity(), -5, 1e-4) << "blind: on in its last direction, left";
    EXPECT_FALSE(isTrue(get("Can See Player?")));

    hero->setX(boss->getXCenter() + 200); // out of the shelter, on its right
    hero->setY(150);
    step(2);
    EXPECT_TRUE(isTrue(get("Can See Player?")));
    EXPECT_NEAR(boss->getXVelocity(), 5, 1e-4);
    EXPECT_TRUE(isTrue(get("Moving Right?")));
    EXPECT_EQ(boss->getAnimation(), "Turn Right") << "facing left, moving right: it turns";
    ASSERT_TRUE(stepUntil([&] { return boss->getAnimation() == "Move Right"; }, 30));
    EXPECT_TRUE(isTrue(get("Facing Right?")));
    EXPECT_EQ(wheel->getAnimation(), "Spinning Right");
    EXPECT_EQ(wheel->getX(), boss->getX() - 10);
    EXPECT_EQ(wheel->getY(), boss->getY() - 20);

    // Exactly 60 px from its centre she changes nothing; the boss is
    // stopped in place so that the distance holds.
    boss->setValue(WHEEL_BOSS, "Speed", 0);
    step();
    hero->setX(boss->getXCenter() + 60 - hero->getWidth() / 2);
    boss->setXVelocity(3);
    step();
    EXPECT_NEAR(boss->getXVelocity(), 3, 1e-4);
}

TEST_F(WheelYokai, ThreeStompsShiftTheArenaTwiceAndKillIt)
{
    play();
    Script::loopSoundOnChannel(Script::getSound(2362), 1); // stands in for the level music
    const auto shelter = Script::getRegion(0);
    const auto lantern = actor(24);
    ASSERT_TRUE(shelter && lantern);
    const double lanternX = lantern->getX();

    const int hit = stomp();
    EXPECT_EQ(get("HP").asFloat(), 1);
    EXPECT_TRUE(isTrue(get("Stunned?")));
    EXPECT_EQ(boss->getAnimation(), "Hit");
    EXPECT_TRUE(tinted(boss));
    step(hit + 11 - now());
    EXPECT_FALSE(tinted(boss)) << "cleared at 100 ms";
    step(hit + 21 - now());
    EXPECT_TRUE(tinted(boss)) << "tinted again at 200 ms";
    step(hit + 51 - now());
    EXPECT_FALSE(tinted(boss)) << "and cleared at 500 ms";
    step(hit + 200 - now());
    EXPECT_EQ(boss->getAnimation(), "Flee Right");
    EXPECT_EQ(get("Starting X").asFloat(), 1000);
    step(25);
    EXPECT_NEAR(boss->getXVelocity(), 30, 1e-4) << "fleeing";
    step(hit + 400 - now());
    EXPECT_EQ(actor(BARRIER)->getX(), 768 + 800);
    EXPECT_EQ(lantern->getX(), lanternX + 800);
    EXPECT_EQ(shelter->getX(), 600 + 800);
    EXPECT_NEAR(boss->getX(), 1000, 3.5) << "set back, then rolling on in its flight until it recovers";
    step(hit + 501 - now());
    EXPECT_FALSE(isTrue(get("Stunned?")));
    step(3);
    EXPECT_NEAR(std::abs(boss->getXVelocity()), 7.5, 1e-4) << "faster by half its base speed";

    const int second = stomp();
    EXPECT_EQ(get("HP").asFloat(), 2);
    step(second + 400 - now());
    EXPECT_EQ(actor(BARRIER)->getX(), 768 + 1600);
    EXPECT_EQ(lantern->getX(), lanternX + 1600);
    EXPECT_EQ(shelter->getX(), 600 + 800) << "the shelter moves after the first hit only";
    EXPECT_NEAR(boss->getX(), 1800, 3.5);
    step(second + 501 - now());
    step(3);
    EXPECT_NEAR(std::abs(boss->getXVelocity()), 10, 1e-4);

    const int third = stomp();
    const double deadX = boss->getX();
    EXPECT_EQ(get("HP").asFloat(), 3);
    EXPECT_FALSE(isTrue(get("Alive")));
    EXPECT_EQ(boss->getAnimation(), "Death");
    bool faded = false;
    for (const SoundEvent& e : soundsOn(1)) faded = faded || e.what == "fade out";
    EXPECT_TRUE(faded) << "the music fades";
    step(third + 401 - now());
    EXPECT_EQ(boss->getAnimation(), "Death") << "no flight after the third hit";
    EXPECT_EQ(get("Starting X").asFloat(), 1800) << "nor a new start";
    EXPECT_LT(std::abs(boss->getX() - deadX), 100) << "nor a jump back";
    EXPECT_EQ(actor(BARRIER)->getX(), 768 + 2400) << "the barrier still moves";
    EXPECT_EQ(wheel->getAnimation(), "Stopped");
    step(third + 501 - now());
    EXPECT_NEAR(boss->getYVelocity(), 50, 1e-4);
    step(100);
    EXPECT_GT(boss->getY(), 240) << "it drops out of the level";
    EXPECT_TRUE(isTrue(get("Stunned?")));
}

TEST_F(WheelYokai, ItsWheelKillsThePlayerInAnyStateAndClearsTheCompanions)
{
    play();
    ASSERT_EQ(ofType(533).size(), 1u);
    boss->setValue(WHEEL_BOSS, "Stunned?", true); // even while stunned
    hero->setX(wheel->getX() - hero->getWidth() + 4);
    hero->setY(wheel->getY());
    ASSERT_TRUE(stepUntil([&] { return hero->getAnimation() == "Death"; }, 10));
    for (const char* off : {"Animation Manager", "Jumping", "Walking", "Ducking", "Running"})
        EXPECT_FALSE(hero->isBehaviorEnabled(off)) << off;
    EXPECT_TRUE(hero->isBehaviorEnabled("Falling"));
    EXPECT_TRUE(ofType(533).empty());
    EXPECT_LT(hero->getXVelocity(), 0);
    EXPECT_LT(hero->getYVelocity(), 0);
    (void)COMPANION;
}

TEST_F(WheelYokai, ReleasesAnEmberBesideItsWheelEveryThreeSecondsUnlessStunned)
{
    play();
    const int from = now();
    step(300 - from % 300 + 1); // past the first period (3000 ms from its start)
    ASSERT_EQ(ofType(769).size(), 1u);
    boss->setValue(WHEEL_BOSS, "Stunned?", true);
    step(300);
    EXPECT_EQ(ofType(769).size(), 1u) << "none while stunned";
}

// ---- the smaller wheel yokai ------------------------------------------------------------

constexpr const char* BOUNCER = "Wanyudo Behaviour";

scripts::Design_440_440_WanyudoBehaviour* bouncerScript(const std::shared_ptr<Actor>& a)
{
    const auto b = a->behaviors->cache.at(BOUNCER);
    return dynamic_cast<scripts::Design_440_440_WanyudoBehaviour*>(b->script.get());
}

TEST_F(Bosses, TheBouncerIsConfusedInItsWindowAndElsewhereRollsAwayAtSpeedOverHP)
{
    struct Case {
        const char* ballAnimation;
        double x;
        double hp;
        bool ballOnLeft;
        const char* animation;
        double velocity;
    };
    const Case cases[] = {
        {"Ball", 500, 2, true, "Idle", 0},          // not solid: only the shake
        {"Solid", 350, 2, true, "Confusion", 0},    // inside 300 < x < 400
        {"Solid", 300, 2, true, "Anger Right", 5},  // on the edge: bounces
        {"Solid", 400, 2, false, "Anger Left", -5}, // on the edge, hit on its right
        {"Solid", 500, 4, true, "Anger Right", 2.5},
        {"Solid", 500, 0, true, "Idle", 0},  // no HP left: no bounce, nothing infinite
        {"Solid", 500, -1, true, "Idle", 0}, // nor with a negative one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ballAnimation << " at x " << c.x << ", HP " << c.hp);
        start(BOUNCER_YARD);
        const auto bouncer = actor(1), ball = actor(3);
        ASSERT_TRUE(bouncer && ball);
        bouncerScript(bouncer)->_HP = c.hp; // unannounced: it does not die of it
        bouncer->setX(c.x);
        look(c.x);
        ball->setAnimation(c.ballAnimation);
        touchSide(ball, bouncer, c.ballOnLeft);
        step(); // the first step of the contact
        EXPECT_EQ(bouncer->getAnimation(), c.animation);
        EXPECT_TRUE(std::isfinite(bouncer->getXVelocity()));
        EXPECT_NEAR(bouncer->getXVelocity(), c.velocity, 1e-4);
        EXPECT_GT(engine().shakeTimer, 0);
        if (std::string(c.animation) == "Confusion") {
            EXPECT_EQ(actor(2)->getAnimation(), "Stopped");
            EXPECT_FALSE(isTrue(attribute(bouncer, BOUNCER, "Angry?")));
        }
    }
}

TEST_F(Bosses, TheBouncerDiesOnAnHPAnnouncedBelowOneAndDropsFiveSecondsLater)
{
    start(BOUNCER_YARD);
    const auto bouncer = actor(1);
    bouncer->setValue(BOUNCER, "HP", 1);
    step();
    EXPECT_EQ(bouncer->getAnimation(), "Idle");
    bouncer->setValue(BOUNCER, "HP", 0.5);
    const int died = now();
    step();
    EXPECT_EQ(bouncer->getAnimation(), "Death");
    step(died + 499 - now());
    EXPECT_EQ(bouncer->getYVelocity(), 0);
    step(2);
    EXPECT_NEAR(bouncer->getYVelocity(), 20, 1e-4);
}

// ---- the skeleton ------------------------------------------------------------------------

constexpr const char* SKELETON = "Odokuro Behaviour";

TEST_F(Bosses, TheSkeletonsArmsChaseAtASpeedSetByTheCoins)
{
    const std::pair<int, double> cases[] = {{0, 3}, {1, 2}, {4, 8}};
    for (const auto& [coins, speed] : cases) {
        SCOPED_TRACE(testing::Message() << coins << " coins");
        start(SKELETON_ARENA, {{"Coin", coins}});
        const auto head = actor(1), body = actor(2), left = actor(4), right = actor(5), hero = player();
        step();
        EXPECT_EQ(head->getY(), body->getY() - 130);
        // She is far left of both arms' reach: both come left.
        EXPECT_NEAR(left->getXVelocity(), -speed, 1e-4);
        EXPECT_NEAR(right->getXVelocity(), -speed, 1e-4);
        // Far right of them: both go right.
        hero->setX(760);
        step();
        EXPECT_NEAR(left->getXVelocity(), speed, 1e-4);
        EXPECT_NEAR(right->getXVelocity(), speed, 1e-4);
        // Within 10 px of the left arm's reach, it keeps its velocity.
        hero->setX(left->getX() + 180 + 5);
        step();
        EXPECT_NEAR(left->getXVelocity(), speed, 1e-4);
    }
}

TEST_F(Bosses, TheSkeletonCollapsesWhenAliveIsAnnouncedFalse)
{
    start(SKELETON_ARENA);
    const auto head = actor(1), body = actor(2), left = actor(4), right = actor(5);
    EXPECT_TRUE(isTrue(attribute(head, SKELETON, "Alive?")));
    step(10);
    EXPECT_NEAR(head->getYVelocity(), 0, 1e-4) << "floating";
    head->setValue(SKELETON, "Alive?", false);
    EXPECT_EQ(body->getAnimation(), "Broken");
    const double headY = head->getY(), leftY = left->getY(), rightY = right->getY();
    step(50);
    EXPECT_GT(head->getY(), headY + 20);
    EXPECT_GT(left->getY(), leftY + 20);
    EXPECT_GT(right->getY(), rightY + 20);
    const double vx = left->getXVelocity();
    player()->setX(760);
    step();
    EXPECT_EQ(left->getXVelocity(), vx) << "the arms chase no more";
}

// ---- the bath-house foot, its shadow and bandages ---------------------------------------

constexpr const char* FOOT = "Ashiarai Yashki Behaviour";
constexpr const char* SHADOW = "Ashiarai Shadow Behaviour";
constexpr int FOOT_ID = 1, SHADOW_ID = 2, LEFT_BUCKET = 6, RIGHT_BUCKET = 7;

TEST_F(Bosses, TheShadowChasesFasterByTwoAndAHalfForEachBandageLost)
{
    start(BATH_ARENA);
    const auto shadow = actor(SHADOW_ID), foot = actor(FOOT_ID);
    step();
    EXPECT_NEAR(shadow->getXVelocity(), -5, 1e-4) << "she is on its left";
    const auto bandages = ofType(731);
    ASSERT_EQ(bandages.size(), 3u);
    for (const auto& b : bandages) {
        EXPECT_EQ(b->getX(), foot->getX() + attribute(b, "Ashiarai Bandage Behaviour", "Position X").asFloat());
        EXPECT_EQ(b->getY(), foot->getY() + 160);
    }
    Script::recycleActor(bandages[0]);
    EXPECT_EQ(attribute(shadow, SHADOW, "Boss Speed").asFloat(), 7.5);
    EXPECT_TRUE(tinted(foot)) << "the foot flashes";
    EXPECT_GT(engine().shakeTimer, 0);
    step(20);
    Script::recycleActor(bandages[1]);
    Script::recycleActor(bandages[2]);
    EXPECT_EQ(attribute(shadow, SHADOW, "Boss Speed").asFloat(), 12.5);
    player()->setX(560);
    step(2);
    EXPECT_NEAR(shadow->getXVelocity(), 12.5, 1e-4);
    step(60);
    EXPECT_FALSE(tinted(foot)) << "both flash chains end cleared";
}

TEST_F(Bosses, AWashedBandageFallsOutOfTheSceneAndIsRecycledASecondLater)
{
    start(BATH_ARENA);
    const auto bandage = actor(3), foot = actor(FOOT_ID);
    // A splash whose jet (the middle of its frame) is over the first bandage only.
    Script::createRecycledActor(Script::getActorType(733), bandage->getX() - 10, bandage->getY(), Script::FRONT);
    step(2);
    EXPECT_FALSE(isTrue(attribute(bandage, "Ashiarai Bandage Behaviour", "Alive")));
    ASSERT_TRUE(stepUntil([&] { return !bandage->isAlive(); }, 400));
    EXPECT_EQ(attribute(actor(SHADOW_ID), SHADOW, "Boss Speed").asFloat(), 7.5);
    EXPECT_EQ(actor(4)->getX() - foot->getX(), 36) << "the others ride on";
}

TEST_F(Bosses, ASplashThrownWhereABucketStoodStaysOnTheFloor)
{
    start(BATH_ARENA);
    const auto bucket = actor(6);
    auto splash = Script::createRecycledActor(Script::getActorType(733), bucket->getX(), bucket->getY(), Script::FRONT);
    const double floor = bucket->getY() + bucket->getHeight();
    step(60);
    ASSERT_TRUE(splash->isAlive());
    EXPECT_NEAR(splash->getY() + splash->getHeight(), floor, 1) << "on the floor, not sunk into it";
    EXPECT_NEAR(splash->getYVelocity(), 0, 0.5);
}

// The foot's fights of Boss01 (34), the Boss House (89) and House Dungeon 01
// (87): wherever the foot comes down on the bucket, its splash washes off one
// bandage at most (the jet is narrower than the gaps between them), and a
// landing under each bandage washes that one. The player stands aside in
// view, so that the splash is simulated as in play.
TEST_F(Bosses, InTheBossScenesAStompOnTheBucketWashesOneBandageAtMost)
{
    const struct Fight {
        int scene, foot, shadow, bucket, bandages[3];
        double footX, playerX;
    } fights[] = {{34, 23, 24, 6, {46, 48, 49}, 220, 40},
                  {89, 23, 24, 6, {46, 48, 49}, 220, 40},
                  {87, 640, 647, 5145, {654, 655, 656}, 1150, 1030}};
    for (const Fight& fight : fights) {
        std::set<int> washedOne;
        // The bucket's left edge from the foot's: from just under its heel
        // to just under its toes.
        for (int d = -28; d <= 92; d += 8) {
            SCOPED_TRACE(testing::Message() << "scene " << fight.scene << ", bucket " << d << " px right of the foot");
            start(fight.scene);
            const auto s = actor(fight.shadow), f = actor(fight.foot), b = actor(fight.bucket);
            ASSERT_TRUE(s && f && b);
            s->disableBehavior(SHADOW);
            s->setXVelocity(0);
            s->setX(fight.footX);
            player()->setX(fight.playerX);
            player()->setY(b->getY() - 8);
            step();
            ASSERT_EQ(f->getX(), fight.footX);
            b->setX(fight.footX + d);
            ASSERT_TRUE(stepUntil([&] { return b->getX() != fight.footX + d; }, 1300)) << "it never came down on the bucket";
            step(100);
            int washed = 0;
            for (int id : fight.bandages)
                if (!isTrue(attribute(actor(id), "Ashiarai Bandage Behaviour", "Alive"))) ++washed;
            EXPECT_LE(washed, 1);
            if (washed == 1) washedOne.insert(d);
        }
        EXPECT_GE(washedOne.size(), 3u) << "scene " << fight.scene << ": a landing under each bandage washes it";
    }
}

class BathFoot : public Bosses {
protected:
    std::shared_ptr<Actor> foot, shadow;
    void play()
    {
        start(BATH_ARENA);
        foot = actor(FOOT_ID);
        shadow = actor(SHADOW_ID);
        ASSERT_TRUE(foot && shadow);
        // A crushed player falls out of the arena, and the shadow chases her
        // off screen: the foot is kept simulated there (as the boss scenes
        // keep it) and the player from the reload that follows, so that the
        // foot's timeline can be watched on.
        foot->makeAlwaysSimulate();
        player()->disableBehavior("Die In Pit");
    }
    fw::Dynamic get(const char* name) { return attribute(foot, FOOT, name); }
    // Runs until the stomp task's first firing, 10 s after the start.
    int untilStomp()
    {
        EXPECT_TRUE(stepUntil([&] { return !isTrue(get("Hovering")); }, 1100));
        return now();
    }
};

TEST_F(BathFoot, StompsEveryTenSecondsOnItsTimeline)
{
    play();
    EXPECT_EQ(get("Time").asFloat(), 10);
    EXPECT_EQ(get("Stomp Time").asFloat(), 1);
    step();
    EXPECT_EQ(foot->getX(), shadow->getX());
    const int stomp = untilStomp();
    EXPECT_EQ(stomp, 1000);
    EXPECT_EQ(foot->getAnimation(), "Hit");
    EXPECT_FALSE(shadow->isBehaviorEnabled(SHADOW));
    EXPECT_EQ(shadow->getXVelocity(), 0);
    step(stomp + 50 - now());
    EXPECT_EQ(foot->getAnimation(), "Stomp");
    EXPECT_NEAR(foot->getYVelocity(), -7.5, 1e-4);
    step(50);
    EXPECT_EQ(foot->getAnimation(), "Hit");
    EXPECT_TRUE(isTrue(get("Stomping")));
    EXPECT_NEAR(foot->getYVelocity(), 50, 1e-4);
    ASSERT_TRUE(stepUntil([&] { return !isTrue(get("Stomping")); }, 50)) << "it never lands";
    const int landed = now();
    EXPECT_EQ(foot->getY(), 0);
    EXPECT_EQ(foot->getYVelocity(), 0);
    ASSERT_FALSE(started().empty());
    EXPECT_EQ(started().back().soundID, 2362);
    EXPECT_FALSE(shadow->isBehaviorEnabled(SHADOW)) << "the shadow waits while it is landed";
    step(landed + 100 - now());
    EXPECT_EQ(foot->getAnimation(), "Idle");
    EXPECT_NEAR(foot->getYVelocity(), -7, 1e-4);
    EXPECT_TRUE(shadow->isBehaviorEnabled(SHADOW));
    ASSERT_TRUE(stepUntil([&] { return isTrue(get("Hovering")); }, 300));
    EXPECT_EQ(foot->getY(), -140);
    EXPECT_NEAR(foot->getYVelocity(), 5, 1e-4);
    step(2000 - now() + 1);
    EXPECT_FALSE(isTrue(get("Hovering"))) << "the rhythm is kept from the start";
}

TEST_F(BathFoot, ABucketStompedPutsOutAWasherAndDebrisAndComesBackAtASpawnPoint)
{
    struct Case {
        double shadowX;
        int bucket;
        double respawnX;
    };
    // The foot's centre is its x plus 48: right of 240 gives spawn point 1
    // (140), left of it spawn point 2 (460).
    const Case cases[] = {{300, RIGHT_BUCKET, 140}, {100, LEFT_BUCKET, 460}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shadow at " << c.shadowX);
        play();
        shadow->disableBehavior(SHADOW);
        shadow->setXVelocity(0);
        shadow->setX(c.shadowX);
        const auto bucket = actor(c.bucket);
        bucket->setX(c.shadowX + 32);
        untilStomp();
        ASSERT_TRUE(stepUntil([&] { return bucket->getX() == c.respawnX; }, 200)) << "the bucket stays";
        EXPECT_EQ(bucket->getY(), 0);
        EXPECT_EQ(ofType(733).size(), 1u);
        for (int debris : {106, 110, 108}) EXPECT_EQ(ofType(debris).size(), 1u) << debris;
        EXPECT_LT(ofType(106)[0]->getYVelocity(), 0) << "thrown up";
    }
}

TEST_F(BathFoot, ItCrushesThePlayerOnlyWhileStomping)
{
    play();
    const auto hero = player();
    shadow->disableBehavior(SHADOW);
    shadow->setXVelocity(0);
    hero->setX(shadow->getX() + 30);
    step(200);
    EXPECT_NE(hero->getAnimation(), "Death") << "a hovering foot is harmless";
    untilStomp();
    hero->setX(foot->getX() + 30);
    ASSERT_TRUE(stepUntil([&] { return foot->getY() == 0; }, 200));
    EXPECT_EQ(hero->getAnimation(), "Death");
    for (const char* off : {"Animation Manager", "Jumping", "Running", "Walking", "Ducking", "Falling"})
        EXPECT_FALSE(hero->isBehaviorEnabled(off)) << off;
}

} // namespace

} // namespace game_test

namespace game_test {
namespace {

TEST_F(Bosses, TheArenasLoadAndRunWithoutAComplaint)
{
    for (int scene : {WHEEL_ARENA, BOUNCER_YARD, SKELETON_ARENA, BATH_ARENA}) {
        SCOPED_TRACE(scene);
        start(scene);
        step(1200);
        for (const std::string& line : traces.lines())
            for (const char* complaint : {"[Assets]", "Could not", "Warning", "Error", "Null Object"})
                EXPECT_EQ(line.find(complaint), std::string::npos) << line;
        traces.clear();
    }
}

// Played with the controls: she waits on the shelter ledge until it has
// rolled into the obstacle of its window, drops down, jumps and drifts onto
// its right half, away from the wheel, and steers off again; in the next
// arena likewise, until it dies. (The push off its top is weak for the
// stand-in player, so she may bounce on it more than once per jump.)
TEST_F(WheelYokai, CanBeBeatenByPlaying)
{
    play();
    for (int jump = 0; jump < 3 && isTrue(get("Alive")); ++jump) {
        SCOPED_TRACE(jump);
        const double hits = get("HP").asFloat();
        ASSERT_TRUE(stepUntil([&] { return boss->getAnimation() == "Confusion"; }, 3000)) << "never confused";
        const double right = boss->getX() + boss->getWidth();
        press("left");
        ASSERT_TRUE(stepUntil([&] { return hero->getX() < right + 70; }, 600));
        release("left");
        ASSERT_TRUE(stepUntil([&] { return isTrue(value(hero, "On Ground?")) && std::abs(hero->getXVelocity()) < 0.1; }));
        press("action1");
        step(15);
        press("left");
        step(20);
        release("left");
        ASSERT_TRUE(stepUntil([&] { return get("HP").asFloat() > hits; }, 200)) << "she never lands on it";
        release("action1");
        press("right");
        step(60);
        release("right");
        ASSERT_NE(hero->getAnimation(), "Death");
        if (!isTrue(get("Alive"))) break;
        // On to the next arena, right of its obstacle.
        step(500);
        const double target = boss->getX() + 200;
        press("right");
        ASSERT_TRUE(stepUntil([&] { return hero->getX() > target; }, 1000)) << "the way is shut";
        release("right");
    }
    EXPECT_FALSE(isTrue(get("Alive")));
    EXPECT_EQ(boss->getAnimation(), "Death");
    EXPECT_NE(hero->getAnimation(), "Death");
}

} // namespace
} // namespace game_test
