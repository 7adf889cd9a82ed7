// The kappa (Design_139_139_KappaBehaviour) in bay B of the creature test
// area: walking by its animation, turning at markers and walls, pushing,
// the hit reaction, the punch and its knock-back, the head bounces and its
// death under a falling object.

#include "FighterCreatures.h"

namespace game_test {

namespace {

constexpr const char* BEHAVIOUR = "Kappa Behaviour";
constexpr int BOX_TYPE = 3008, MARKER_TYPE = 123, WALL = 3002;
// The tests derive their numbers from these two: pushing is expected at WALK_SPEED / 2, which is
// 4, and a side punch at the full PUNCH_FORCE. Change them together with the kappa's data, or the
// walk and kick checks fail.
constexpr double WALK_SPEED = 8, PUNCH_FORCE = 30; // the test kappa's data

class Kappa : public FighterCreatures {
protected:
    std::shared_ptr<brisane::Actor> kappa;

    // Starts the level anew with the given game attributes and finds the kappa again, so a test
    // can call it once per case. The cases that expect a single punch sound rely on that fresh
    // start. It returns void because ASSERT_TRUE needs a void function.
    void meet(const std::map<std::string, fw::Dynamic>& attributes = {})
    {
        play(attributes);
        kappa = actor(KAPPA);
        ASSERT_TRUE(kappa);
        visit(480);
        hero->setY(60); // out of its reach: contacts here are made up
    }
    // True from a punch until the cool-down ends 50 steps later; while it is true a further
    // contact brings no punch. An idling kappa never sets it.
    bool slapped() { return is(attribute(kappa, BEHAVIOUR, "Slapped")); }
};

} // namespace

TEST_F(Kappa, WalksByItsAnimationAtFullOrHalfSpeed)
{
    meet();
    struct Case {
        const char* animation;
        double velocity;
        bool facingLeft;
    } cases[] = {{"Walk Left", -WALK_SPEED, true},   {"Walk Right", WALK_SPEED, false},
                 {"Push Left", -WALK_SPEED / 2, true}, {"Push Right", WALK_SPEED / 2, false},
                 {"Turn Left", 0, true},              {"Turn Right", 0, false},
                 {"Idle Left", 0, true},              {"Idle Right", 0, false}};
    for (const Case& c : cases) {
        kappa->setAnimation(c.animation);
        // 3 is a speed that no case expects, so a case passes only if the behaviour writes the
        // velocity itself, the zeros of turning and idling included.
        kappa->setXVelocity(3);
        step();
        EXPECT_NEAR(kappa->getXVelocity(), c.velocity, 1e-3) << c.animation;
        EXPECT_EQ(is(attribute(kappa, BEHAVIOUR, "Facing Left?")), c.facingLeft) << c.animation;
    }
    kappa->setAnimation("Punch Left"); // not a walking animation: the velocity stays
    kappa->setXVelocity(3);
    step();
    EXPECT_NEAR(kappa->getXVelocity(), 3, 0.2);
}

TEST_F(Kappa, ASideContactPunchesHerAwayWithTheHitPoseOfHerSideAndFacing)
{
    // Angles grow so that 270 is straight up: 210 throws her left and up (for force 30, about -26
    // across and -15 down), 320 right and up. The pose is "Front" when she faces the kappa and
    // "Back" when she looks away, followed by her own facing. facingRight is a Dynamic because one
    // case stores the string "true", which must count like the boolean.
    struct Case {
        bool onItsLeft;
        fw::Dynamic facingRight;
        double direction;
        const char* pose;
        const char* punch;
    } cases[] = {
        {true, fw::Dynamic(true), 210, "Front Hit Right", "Punch Left"},
        {true, fw::Dynamic(false), 210, "Back Hit Left", "Punch Left"},
        {false, fw::Dynamic(true), 320, "Back Hit Right", "Punch Right"},
        {false, fw::Dynamic("true"), 320, "Back Hit Right", "Punch Right"},
        {false, fw::Dynamic(false), 320, "Front Hit Left", "Punch Right"},
    };
    for (const Case& c : cases) {
        // Each case needs a new kappa: the last one would still be cooling down and ignore the
        // contact.
        meet();
        const std::string what = std::string(c.punch) + " / " + c.pose;
        hero->setActorValue("Facing Right?", c.facingRight);
        // She is brought to rest first, so that the velocity checked afterwards comes from the
        // kick alone.
        still(hero);
        touch(kappa, hero, {.left = c.onItsLeft, .right = !c.onItsLeft});
        expectKick(hero, c.direction, PUNCH_FORCE, what);
        EXPECT_EQ(hero->getAnimation(), c.pose) << what;
        EXPECT_EQ(kappa->getAnimation(), c.punch) << what;
        EXPECT_FALSE(enabled("Walking")) << what;
        EXPECT_FALSE(enabled("Running")) << what;
        EXPECT_TRUE(slapped()) << what;
        EXPECT_EQ(plays(492, 4), 1) << what;
        // A side contact sets off both the hit reaction and the punch. Both sounds are heard, but
        // the punch comes second and so its animation is the one that shows.
        EXPECT_EQ(plays(490, 4), 1) << "the hit reaction ran first: " << what;
    }
}

TEST_F(Kappa, HerControlsComeBackAfterHalfASecondAndRunningStaysOffWithAutorun)
{
    for (const bool autorun : {false, true}) {
        meet({{"Autorun", fw::Dynamic(autorun)}});
        touch(kappa, hero, {.left = true});
        // Half a second is 50 steps of 10 ms. Step 49 is the last one with her controls off, and
        // the single step further down crosses the limit.
        step(49);
        EXPECT_FALSE(enabled("Walking"));
        EXPECT_TRUE(slapped());
        touch(kappa, hero, {.left = true}); // cooling down: no second punch
        EXPECT_EQ(plays(492), 1);
        step();
        EXPECT_TRUE(enabled("Walking"));
        EXPECT_EQ(enabled("Running"), !autorun);
        EXPECT_FALSE(slapped());
        EXPECT_EQ(kappa->getAnimation(), "Walk Left") << "walks toward the side it punched";
        // Two timers run from the same contact. The punch's ends at step 50 and sets "Walk Left";
        // the hit reaction's ends at step 60 (40 steps hit, 20 turning) and has the last word with
        // "Walk Right".
        step(10);
        EXPECT_EQ(kappa->getAnimation(), "Walk Right") << "then turns away from where it faced";
    }
}

TEST_F(Kappa, AnIdlingKappaNeverCoolsDownAndPunchesOnEveryContact)
{
    meet();
    kappa->setValue(BEHAVIOUR, "_Idling", true);
    kappa->setAnimation("Idle Left");
    // The contacts follow one another without a step between them, so no timer can run out: three
    // punches mean that the cool-down was never set.
    for (int i = 0; i < 3; ++i) {
        touch(kappa, hero, {.right = true});
        EXPECT_FALSE(slapped());
        EXPECT_EQ(kappa->getAnimation(), "Punch Right");
    }
    EXPECT_EQ(plays(492), 3);
    step(50);
    EXPECT_EQ(kappa->getAnimation(), "Idle Right") << "stands again, toward the side it punched";
    // Step 60 ends the hit reaction. It began facing left, so it ends facing right, which is also
    // the side of the punch; here both timers agree and the animation stays.
    step(10);
    EXPECT_EQ(kappa->getAnimation(), "Idle Right") << "the hit reaction ends idling the other way";
    step();
    EXPECT_NEAR(kappa->getXVelocity(), 0, 1e-3);
}

TEST_F(Kappa, LandingOnItBouncesHerAndTurnsItAboutWithoutAPunch)
{
    meet();
    still(hero);
    // The sides are given from the kappa's point of view: its top meets her bottom. That pair
    // selects the bounce, an upward kick of 10, in place of the punch, so her controls stay on and
    // sound 492 is silent.
    touch(kappa, hero, {.top = true, .otherBottom = true});
    expectKick(hero, 270, 10);
    EXPECT_EQ(kappa->getAnimation(), "Hit Left");
    // "Alive?" is off just for the hit reaction here and is on again 60 steps later; the actor
    // itself is not removed.
    EXPECT_FALSE(is(attribute(kappa, BEHAVIOUR, "Alive?")));
    EXPECT_TRUE(enabled("Walking"));
    EXPECT_EQ(plays(492), 0);
    step(40);
    EXPECT_EQ(kappa->getAnimation(), "Turn Right");
    step(20);
    EXPECT_EQ(kappa->getAnimation(), "Walk Right");
    EXPECT_FALSE(is(attribute(kappa, BEHAVIOUR, "Facing Left?")));
    EXPECT_TRUE(is(attribute(kappa, BEHAVIOUR, "Alive?")));
    // The speed follows the animation in the behaviour's own step, so the new walk needs one more
    // step before its velocity can be read.
    step();
    EXPECT_NEAR(kappa->getXVelocity(), WALK_SPEED, 1e-3);

    still(kappa); // and coming down on her head, it bounces up itself
    touch(kappa, hero, {.bottom = true, .otherTop = true});
    expectKick(kappa, 270, 10);
}

TEST_F(Kappa, MarkersAndWallsTurnItButTheFloorDoesNot)
{
    meet();
    const auto marker = make(MARKER_TYPE, 300, 60);
    const auto wall = actor(5); // the wall between bays A and B: its top is above the kappa's
    // Actor 5 is picked by its number in the level; checking its type makes the test stop here if
    // the level's numbering changes.
    ASSERT_TRUE(wall && wall->typeID == WALL);
    const auto floor = actor(1);
    // A marker turns the kappa on its own side alone. A wall needs opposite sides to meet, left
    // against right, and must not lie too far below the kappa's top. The floor case has the same
    // sides as a wall case that turns, so the height alone makes the difference.
    struct Case {
        std::shared_ptr<brisane::Actor> other;
        Sides sides;
        const char* before;
        const char* after;
    } cases[] = {
        {marker, {.left = true}, "Walk Left", "Walk Right"},
        {marker, {.right = true}, "Walk Right", "Walk Left"},
        {marker, {.left = true}, "Hit Left", "Walk Right"}, // even mid-reaction
        {wall, {.left = true, .otherRight = true}, "Walk Left", "Walk Right"},
        {wall, {.right = true, .otherLeft = true}, "Walk Right", "Walk Left"},
        {wall, {.left = true}, "Walk Left", "Walk Left"},       // the sides disagree
        {wall, {.left = true, .otherLeft = true}, "Walk Left", "Walk Left"},
        {floor, {.left = true, .otherRight = true}, "Walk Left", "Walk Left"}, // 30 px or more below its top
    };
    for (const Case& c : cases) {
        // Setting the animation before each contact keeps the cases independent of each other. No
        // step follows, since the turn happens in the contact itself.
        kappa->setAnimation(c.before);
        touch(kappa, c.other, c.sides);
        EXPECT_EQ(kappa->getAnimation(), c.after) << c.before;
    }
}

TEST_F(Kappa, ItPushesObjectsAtHalfSpeedAndIsKilledByOneLandingOnIt)
{
    meet();
    const auto box = make(BOX_TYPE, 300, 60);
    touch(kappa, box, {.left = true});
    EXPECT_EQ(kappa->getAnimation(), "Push Left");
    step();
    EXPECT_NEAR(kappa->getXVelocity(), -WALK_SPEED / 2, 1e-3);
    // Both sides are set at once to show which wins: the top contact kills, and the left one no
    // longer starts a push.
    touch(kappa, box, {.top = true, .left = true}); // from above: no push, but crushed
    EXPECT_EQ(plays(491, 4), 1);
    EXPECT_EQ(kappa->getAnimation(), "Death Left");
    // The behaviour's "Alive?" goes off at once, while the actor lives on for its fall; isAlive()
    // turns false only at its removal, awaited below for up to 600 steps.
    EXPECT_FALSE(is(attribute(kappa, BEHAVIOUR, "Alive?")));
    // Flung up and away (255 degrees); removed once it has left the screen.
    EXPECT_LT(kappa->getXVelocity(), 0);
    EXPECT_LT(kappa->getYVelocity(), -15);
    EXPECT_TRUE(stepUntil([&] { return !kappa->isAlive(); }, 600));
}

TEST_F(Kappa, InPlayItPunchesThePlayerWhoWalksIntoIt)
{
    // This test does without meet(), which would lift her out of reach: here the contact must come
    // from real walking and collision.
    play();
    kappa = actor(KAPPA);
    visit(520);
    press("right");
    // She comes from the left, so either pose of a left-side hit will do, depending on which way
    // she faces at the contact.
    ASSERT_TRUE(stepUntil([&] { return hero->getAnimation() == "Back Hit Left" || hero->getAnimation() == "Front Hit Right"; }, 200));
    release("right");
    EXPECT_FALSE(enabled("Walking"));
    EXPECT_LT(hero->getXVelocity(), 0) << "knocked back to the left";
    EXPECT_EQ(plays(492, 4), 1);
    // The controls return after 50 steps; 60 leaves a little room.
    EXPECT_TRUE(stepUntil([&] { return enabled("Walking"); }, 60));
}

} // namespace game_test
