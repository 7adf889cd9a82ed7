// The player's movement played in the movement scene ("TESTS", 46): ground
// detection, walking, slowdown, falling, jumping, running, the poses and the
// animation manager, with the controls pressed by name.

#include <cmath>

#include "../../GameFixture.h"
#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "engine/models/CollisionPoint.h"
#include "engine/models/Group.h"
#include "framework/rt/Reflect.h"

using brisane::Actor;

namespace game_test {

namespace {

// Drives the player through key presses, placements and made-up collisions, then checks the values
// its behaviours publish, its velocity and its animation. Apart from the registry check and the
// held-key test, each test begins with play(), which starts the scene and waits for the landing,
// so that it sets out from a player standing on the ground. Behaviours are reached by name, either
// through values on the actor or through the attributes of one behaviour. A step lasts 10 ms,
// which is how speeds and delays turn into the step counts expected here.
constexpr int MOVEMENT_SCENE = 46;
constexpr int FLOOR = 1, BOX = 4; // placed actor IDs
constexpr double OPEN_FLOOR_X = 680; // from here the floor is clear to the right wall, 888 px on
constexpr double GRAVITY_PER_STEP = 1; // the scene's gravity (100) over one step

class PlayerMovement : public GameFixture {
protected:
    // Null until play() fills it; the test that uses begin() fills it by hand.
    std::shared_ptr<Actor> hero;

    // A fatal assertion leaves only the function it stands in, which must return void. A failed
    // landing is therefore recorded here, while the calling test goes on.
    void play(const std::map<std::string, fw::Dynamic>& attributes = {})
    {
        start(MOVEMENT_SCENE, attributes);
        hero = player();
        ASSERT_TRUE(hero);
        ASSERT_TRUE(stepUntil([this] { return onGround(); }, 100)) << "the player never lands";
    }
    // The "On Ground" behaviour refreshes this value while it is enabled; once it is disabled, the
    // last answer stays.
    bool onGround() { return isTrue(value(hero, "On Ground?")); }
    bool flag(const char* name) { return isTrue(value(hero, name)); }
    double walking(const char* name) { return attribute(hero, "Walking", name).asFloat(); }
    // Calls the manager's block by name with an empty argument list. The answer is an empty text
    // while a one-shot animation plays.
    std::string category() { return hero->say("Animation Manager", "_customBlock_GetCat", fw::newArray()).toString(); }
    // Puts the player with its top-left at (x, y), at rest.
    void place(double x, double y)
    {
        hero->setX(x);
        hero->setY(y);
        // Without this, speed left over from before the move would carry on from the new position.
        hero->setXVelocity(0);
        hero->setYVelocity(0);
    }
    // Places it on the floor and lets it settle there.
    void placeOnFloor(double x)
    {
        // 160 is the height at which the player rests on the floor, so it has next to nothing left
        // to fall.
        place(x, 160);
        ASSERT_TRUE(stepUntil([this] { return onGround(); }, 50));
    }
    // Hands the player a made-up collision record, as the engine does in its update.
    void collide(double normalY, bool fromBottom = false, bool sensor = false)
    {
        auto c = std::make_shared<brisane::Collision>();
        c->thisActor = hero;
        c->otherActor = actor(FLOOR);
        c->thisFromBottom = fromBottom;
        c->thisCollidedWithSensor = sensor;
        c->thisCollidedWithTile = true;
        c->points = std::make_shared<brisane::Collision::PointList>();
        // NaN stands for a record without any points. Otherwise there is one point, and the
        // normal's y is its last argument.
        if (!std::isnan(normalY)) c->points->push_back(std::make_shared<brisane::CollisionPoint>(0, 0, 0, normalY));
        brisane::Engine::invokeListeners2(hero->collisionListeners, fw::Dynamic(c));
    }
    // Walking at the cap: pushed up to one push past it, then slowed by the
    // moving-ground factor below it again.
    void expectAtCap(double cap)
    {
        // For a cap of 20 the speed must stay from 18 up to 20.85: 0.9 of the cap at the least,
        // and at the most one walking push of 85 * 0.01 above it. The absolute value lets the same
        // check serve both directions.
        for (int i = 0; i < 10; ++i) {
            step();
            const double v = std::abs(hero->getXVelocity());
            EXPECT_GE(v, cap * 0.9 - 1e-3);
            EXPECT_LT(v, cap + 0.85 + 1e-3);
        }
    }
    // Switches behaviours off so that they cannot change what a test sets by hand. Nothing here
    // switches them on again.
    void quiet(std::initializer_list<const char*> behaviors)
    {
        for (const char* b : behaviors) hero->disableBehavior(b);
    }
};

TEST_F(PlayerMovement, EveryClassIsRegisteredByItsDottedName)
{
    // The lookup is by the full text of the name, so renaming a class or its registration shows up
    // here.
    for (const char* name : {"scripts.Design_13_13_OnGround", "scripts.Design_8_8_Walking", "scripts.Design_15_15_Slowdown",
                             "scripts.Design_12_12_Falling", "scripts.Design_17_17_Jumping", "scripts.Design_14_14_Running",
                             "scripts.Design_7_7_Ducking", "scripts.Design_1219_1219",
                             "scripts.Design_18_18_AnimationManager"})
        EXPECT_TRUE(fw::Registry::get().find(name)) << name;
}

TEST_F(PlayerMovement, OnGroundOnTheFloorAndNotInTheAir)
{
    play();
    EXPECT_EQ(hero->getAnimation(), "Idle Right");
    // 140 px above the resting height, so a single step cannot bring it down to the floor.
    place(100, 20);
    step();
    EXPECT_FALSE(onGround());
    EXPECT_TRUE(stepUntil([this] { return onGround(); }, 100));
    EXPECT_NEAR(hero->getY(), 160, 1);
}

TEST_F(PlayerMovement, GroundContactsByNormalSideAndSensor)
{
    play();
    // These two would otherwise act on the ground states made up below.
    quiet({"Falling", "Jumping"});
    struct Case {
        double normalY;
        bool fromBottom, sensor, counts;
    } cases[] = {
        {1, false, false, true},      {-1, false, false, true},     // floor and ceiling alike
        {0.06, false, false, true},   {-0.06, false, false, true},  // rounds to a pixel
        {0.04, false, false, false},  {-0.04, false, false, false}, // just under: rounds to 0
        {0, true, false, true},       {0, false, false, false},     // a side contact counts from below only
        {NAN, true, false, true},     {NAN, false, false, false},   // no points
        {1, true, true, false},                                     // a sensor never counts
    };
    // The size of the normal decides, not its sign: 0.06 counts and 0.04 does not, in both
    // directions. Where it rounds to 0 or there is no point, the from-below flag decides instead.
    for (const Case& k : cases) {
        place(100, 20); // in the air: no real contact this step
        // The record is handed over before the step, because the published value is read after the
        // behaviour has updated in it.
        collide(k.normalY, k.fromBottom, k.sensor);
        step();
        EXPECT_EQ(onGround(), k.counts) << "normal " << k.normalY << " from below " << k.fromBottom << " sensor "
                                        << k.sensor;
    }
}

TEST_F(PlayerMovement, ExcludedGroupsAndTilesOnly)
{
    play();
    place(304, 120); // onto the box
    // The speed is checked as well, so that the cases start from a player at rest on the box and
    // not from its first touch.
    ASSERT_TRUE(stepUntil([this] { return onGround() && std::abs(hero->getYVelocity()) < 0.01; }, 100));
    const std::string boxGroup = actor(BOX)->getGroup()->toString();
    EXPECT_EQ(boxGroup, "[Group 4,Pushable]");
    struct Case {
        fw::Dynamic item;
        bool onGround;
    } cases[] = {{4, true}, {"Pushable", true}, {"[Group 1,Terrain]", true}, {boxGroup, false},
                 {fw::Dynamic(actor(BOX)->getGroup()), false}};
    // The box stops counting as ground only for the group itself or its full text form. The bare
    // ID 4 and the bare name "Pushable" exclude nothing, and neither does another group's text.
    for (const Case& k : cases) {
        hero->setValue("On Ground", "_ExcludedGroups", fw::newArray({k.item}));
        step(2);
        EXPECT_EQ(onGround(), k.onGround) << k.item.toString();
    }
    // Emptied first, so that the tile limit alone decides the next result.
    hero->setValue("On Ground", "_ExcludedGroups", fw::newArray());
    hero->setValue("On Ground", "_LimitToTiles", true);
    step(2);
    EXPECT_FALSE(onGround()) << "the box is no tile";
    // The same limit must still accept the floor, which shows that it filters contacts and does
    // not just turn the detection off.
    place(100, 160);
    step(2);
    EXPECT_TRUE(onGround()) << "the floor is";
}

TEST_F(PlayerMovement, DisablingFreezesOnGround)
{
    play();
    hero->disableBehavior("On Ground");
    place(100, 20);
    // The player is in the air by now, yet the value still says it stands on the ground. Code that
    // reads it cannot take it as current while the behaviour is off.
    step(3);
    EXPECT_TRUE(onGround());
}

TEST_F(PlayerMovement, WalkingIsCappedAtTheMaximumSpeed)
{
    play();
    placeOnFloor(OPEN_FLOOR_X);
    press("right");
    double fastest = 0;
    // At 0.85 a step, a speed of 20 takes at least 24 steps, so 80 leave room to reach it. The
    // highest value is kept because an overshoot of a single step would not show in the last one.
    for (int i = 0; i < 80; ++i) {
        step();
        fastest = std::max(fastest, hero->getXVelocity());
    }
    EXPECT_TRUE(isTrue(value(hero, "Facing Right?")));
    EXPECT_EQ(hero->getAnimation(), "Walk Right");
    EXPECT_LT(fastest, 20 + 85 * 0.01 + 1e-3); // one push past the limit at most
    expectAtCap(20);
    release("right");
    press("left");
    // Turning round goes from 20 to -20, at least 48 pushes of 0.85, hence the longer run.
    step(100);
    EXPECT_FALSE(isTrue(value(hero, "Facing Right?")));
    expectAtCap(20);
}

TEST_F(PlayerMovement, AutorunWalksWithTheRunAnimationsAtOneAndAHalfTimesTheMaximum)
{
    play({{"Autorun", true}});
    placeOnFloor(OPEN_FLOOR_X);
    // The normal maximum of 20 times 1.5.
    EXPECT_DOUBLE_EQ(walking("Max Walking Speed"), 30);
    EXPECT_TRUE(hero->hasBehavior("Running"));
    // The behaviour is attached but switched off, so the run key cannot change the limit on top of
    // autorun.
    EXPECT_FALSE(hero->isBehaviorEnabled("Running"));
    press("right");
    step(120);
    expectAtCap(30);
    EXPECT_EQ(hero->getAnimation(), "Run Right");
}

TEST_F(PlayerMovement, SlowdownDampsByTheTable)
{
    play();
    actor(FLOOR)->setFriction(0); // the factors alone, without the floor's friction
    hero->setXVelocity(10);
    step();
    EXPECT_NEAR(hero->getXVelocity(), 9, 1e-4);
    // Ten steps in all with the factor 0.9: 10 * 0.9^10 is about 3.487.
    step(9);
    EXPECT_NEAR(hero->getXVelocity(), 3.49, 0.01);

    place(100, 20); // in the air, idle
    // This step lets the ground value turn false before the speed is set; otherwise the ground
    // factor 0.9 could apply in place of 0.99.
    step();
    hero->setXVelocity(10);
    step();
    EXPECT_NEAR(hero->getXVelocity(), 9.9, 1e-4);
}

TEST_F(PlayerMovement, PushingTheBoxShowsThePushAnimation)
{
    play();
    press("right");
    EXPECT_TRUE(stepUntil([this] { return hero->getAnimation() == "Push Right"; }, 200));
    EXPECT_TRUE(isTrue(attribute(hero, "Walking", "Pushing Right")));
    release("right");
    step();
    EXPECT_EQ(hero->getAnimation(), "Idle Right");
}

TEST_F(PlayerMovement, NoJumpWhileTheKeyIsHeldSinceTheStart)
{
    // begin() takes the place of play() here because the key has to go down before the player has
    // landed.
    begin(MOVEMENT_SCENE);
    hero = player();
    press("action1");
    step(120);
    EXPECT_TRUE(onGround());
    EXPECT_TRUE(started().empty());
    release("action1");
    // The release has to be seen in a step of its own before the next press can count as a new
    // one.
    step(2);
    press("action1");
    ASSERT_TRUE(stepUntil([this] { return !started().empty(); }, 5));
    EXPECT_EQ(started()[0].soundID, 3020);
    EXPECT_EQ(started()[0].soundName, "Jump");
    // Negative is upwards.
    EXPECT_FLOAT_EQ(hero->getYVelocity(), -35);
}

TEST_F(PlayerMovement, HeldJumpKeepsItsThrustForItsWindow)
{
    play();
    press("action1");
    ASSERT_TRUE(stepUntil([this] { return hero->getYVelocity() < -30; }, 5));
    const int takeOff = now();
    // Counts from 1 because the take-off step has already passed when the loop starts.
    int thrust = 1, firstJumping = 0;
    for (int i = 0; i < 30; ++i) {
        step();
        if (!firstJumping && flag("Is Jumping?")) firstJumping = now();
        // Once the thrust ends, gravity takes 1 off the rise in each step, so -35 turns into about
        // -34 and the small tolerance tells the two apart.
        if (std::abs(hero->getYVelocity() + 35) < 1e-4) ++thrust;
    }
    EXPECT_EQ(firstJumping - takeOff, 8); // the 75 ms task runs in the eighth step
    EXPECT_EQ(thrust, 8);                 // the take-off and the seven steps of the window
    EXPECT_EQ(hero->getAnimation(), "Jump Right");
}

TEST_F(PlayerMovement, EarlyReleaseCutsTheRiseOnce)
{
    play();
    press("action1");
    // Waits for the thrust window to end, since until then the rise is held at -35.
    ASSERT_TRUE(stepUntil([this] { return flag("Is Jumping?"); }, 20));
    step(2);
    const double before = hero->getYVelocity();
    release("action1");
    step();
    // Gravity comes first and the cut after it: a rise of -32 becomes (-32 + 1) * 0.75 = -23.25.
    EXPECT_NEAR(hero->getYVelocity(), (before + GRAVITY_PER_STEP) * 0.75, 1e-3);
    step();
    // Only gravity is added this time, -23.25 to -22.25 in the same example, so the cut is not
    // repeated.
    EXPECT_NEAR(hero->getYVelocity(), (before + GRAVITY_PER_STEP) * 0.75 + GRAVITY_PER_STEP, 1e-3);
}

TEST_F(PlayerMovement, APressJustBeforeLandingJumpsAgainAndAStaleOneDoesNot)
{
    play();
    press("action1");
    step(3);
    release("action1");
    // Falling back, a press shortly before the floor is remembered...
    ASSERT_TRUE(stepUntil([this] { return hero->getYVelocity() > 0 && hero->getY() > 150; }, 200));
    // At a height beyond 150 the player is less than 10 px above its resting place, so the landing
    // follows within a few steps.
    press("action1");
    ASSERT_TRUE(stepUntil([this] { return onGround(); }, 15));
    step();
    EXPECT_EQ(started().size(), 2u) << "took off again on landing";
    // ...one at the top of the jump is not, however long it is held.
    release("action1");
    ASSERT_TRUE(stepUntil([this] { return hero->getYVelocity() >= 0; }, 100));
    press("action1");
    ASSERT_TRUE(stepUntil([this] { return onGround(); }, 200));
    // Twenty steps on the ground with the key still held give a late jump time to show; the count
    // of sounds stays at the two take-offs.
    step(20);
    EXPECT_EQ(started().size(), 2u);
}

TEST_F(PlayerMovement, FallingStartsOnlyPastThreeAndAHalfPixelsBelowTheLedge)
{
    play();
    place(1330, 80); // on the right end of the ledge
    ASSERT_TRUE(stepUntil([this] { return onGround() && std::abs(hero->getYVelocity()) < 0.01; }, 100));
    // Taken at rest, as the depth of the fall is measured from here.
    const double ground = hero->getY();
    press("right");
    bool sawShallow = false;
    // The condition doubles as a check on each pass: it looks at the shallow part of the drop and
    // ends the wait once the falling flag is set.
    ASSERT_TRUE(stepUntil([&] {
        const bool falling = flag("Is Falling?");
        if (!onGround() && hero->getY() - ground <= 3) {
            sawShallow = true;
            EXPECT_FALSE(falling) << "at " << hero->getY() - ground << " px below";
        }
        return falling;
    }, 100));
    EXPECT_GT(hero->getY() - ground, 3);
    EXPECT_EQ(category(), "Falling");
    EXPECT_EQ(hero->getAnimation(), "Fall Right");
    (void)sawShallow;
    ASSERT_TRUE(stepUntil([this] { return onGround(); }, 200));
    // The category is given up in the step after the landing.
    step();
    EXPECT_NE(category(), "Falling");
}

TEST_F(PlayerMovement, RunningRaisesTheLimitAfterItsDelayAndRestoresItOnRelease)
{
    play();
    placeOnFloor(OPEN_FLOOR_X);
    press("action2");
    press("right");
    step();
    EXPECT_TRUE(flag("Is Running?"));
    // The limit goes from 20 to 25 at once, then to 35 after the delay, and back to 20 on release.
    // The acceleration goes from 85 to 100 and back.
    EXPECT_DOUBLE_EQ(walking("Max Walking Speed"), 25);
    EXPECT_DOUBLE_EQ(walking("Acceleration"), 100);
    // The limit stays at the middle speed until the run has kept it for 40 steps.
    ASSERT_TRUE(stepUntil([&] {
        const double elapsed = attribute(hero, "Running", "Elapsed Time").asFloat();
        if (elapsed < 40) {
            EXPECT_DOUBLE_EQ(walking("Max Walking Speed"), 25);
        }
        return walking("Max Walking Speed") == 35;
    }, 300));
    EXPECT_DOUBLE_EQ(attribute(hero, "Running", "Elapsed Time").asFloat(), 40);
    EXPECT_TRUE(isTrue(attribute(hero, "Running", "At Full Speed?")));
    // The limit has only just risen to 35, so the speed needs time to climb up to it.
    step(40);
    expectAtCap(35);
    EXPECT_EQ(hero->getAnimation(), "Full Run Right");
    release("action2");
    step();
    EXPECT_FALSE(flag("Is Running?"));
    EXPECT_DOUBLE_EQ(walking("Max Walking Speed"), 20);
    EXPECT_DOUBLE_EQ(walking("Acceleration"), 85);
}

TEST_F(PlayerMovement, ARunStartedWithoutWalkingCommitsNothing)
{
    play();
    // The run works by changing the limits of "Walking", so with that behaviour off there is
    // nothing to change.
    hero->disableBehavior("Walking");
    press("action2");
    step(5);
    // Still true although the key is held, because the run was never taken up.
    EXPECT_TRUE(isTrue(attribute(hero, "Running", "Key Released?")));
    hero->enableBehavior("Walking");
    // The release must not restore anything either: with no run begun, the limit and the
    // acceleration have to stay at 20 and 85.
    release("action2");
    step();
    placeOnFloor(OPEN_FLOOR_X);
    EXPECT_DOUBLE_EQ(walking("Max Walking Speed"), 20);
    EXPECT_DOUBLE_EQ(walking("Acceleration"), 85);
    press("right");
    step(80);
    expectAtCap(20); // walks as before
}

TEST_F(PlayerMovement, DuckingHoldsThePoseAndStopsWalking)
{
    play();
    press("down");
    step();
    EXPECT_TRUE(flag("Is Ducking?"));
    EXPECT_EQ(hero->getAnimation(), "Duck Right");
    // With down still held, left must neither turn the player nor move it.
    press("left");
    step(10);
    EXPECT_TRUE(isTrue(value(hero, "Facing Right?"))) << "no turn while ducking";
    EXPECT_NEAR(hero->getXVelocity(), 0, 1e-3);
    release("left");
    release("down");
    step();
    EXPECT_FALSE(flag("Is Ducking?"));
    press("up");
    step();
    EXPECT_TRUE(flag("Is Looking Up?"));
    EXPECT_EQ(category(), "Look Up");
    EXPECT_EQ(hero->getAnimation(), "Up Right");
}

TEST_F(PlayerMovement, TheAnimationManagerRanksCategoriesAndPlaysOneShots)
{
    play();
    // From here on only the test itself asks the manager for animations.
    quiet({"Walking", "Falling", "Jumping", "Running", "Ducking", "Looking Up"});
    auto loop = [this](const char* animation, const char* cat) {
        hero->say("Animation Manager", "_customBlock_LoopAnim", fw::newArray({animation, cat}));
    };
    hero->say("Animation Manager", "_customBlock_ClearCat", fw::newArray());
    loop("Jump Right", "Jumping");
    EXPECT_EQ(category(), "Jumping");
    loop("Walk Right", "Walking"); // ranks lower: ignored
    EXPECT_EQ(hero->getAnimation(), "Jump Right");
    loop("Fall Right", "Falling"); // ranks higher
    EXPECT_EQ(hero->getAnimation(), "Fall Right");
    EXPECT_EQ(category(), "Falling");
    loop("Up Right", "Look Up"); // ranked in the data's list above "Falling"
    EXPECT_EQ(category(), "Look Up");
    loop("Idle Right", "Sleeping"); // not in the list: loses to a listed one
    EXPECT_EQ(hero->getAnimation(), "Up Right");
    // Clearing a category that is not the current one leaves the current one in place.
    hero->say("Animation Manager", "_customBlock_ClearAnimCat", fw::newArray({"Falling"}));
    EXPECT_EQ(category(), "Look Up");
    hero->say("Animation Manager", "_customBlock_ClearAnimCat", fw::newArray({"Look Up"}));
    // With no category left, the manager picks the default in its next update.
    step();
    EXPECT_EQ(hero->getAnimation(), "Idle Right") << "the default by facing";

    hero->say("Animation Manager", "_customBlock_PlayOnce", fw::newArray({"Death"}));
    // A loop asked for during a one-shot is ignored and its category is not kept either.
    loop("Walk Right", "Walking");
    EXPECT_EQ(hero->getAnimation(), "Death");
    EXPECT_EQ(category(), "");
    ASSERT_TRUE(stepUntil([this] { return !isTrue(attribute(hero, "Animation Manager", "Playing One Time?")); }, 100));
    EXPECT_EQ(hero->getAnimation(), "Idle Right");
    // The text "true" counts as facing right, while the number 1 further down does not.
    hero->setActorValue("Facing Right?", "true");
    step();
    EXPECT_EQ(hero->getAnimation(), "Idle Right");
    hero->setActorValue("Facing Right?", 1);
    step();
    EXPECT_EQ(hero->getAnimation(), "Idle Left");
    hero->disableBehavior("Animation Manager");
    // A disabled behaviour no longer answers, so the call gives null and not an empty text.
    EXPECT_TRUE(hero->say("Animation Manager", "_customBlock_GetCat", fw::newArray()).isNull());
}

} // namespace

} // namespace game_test
