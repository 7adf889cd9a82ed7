// The punching yokai (Design_88_88) in bay H of the creature test area: its
// walk, the punch on the player and on objects with their timers, the
// bounces, its stomp death and its turns at groups 7 and 8.

#include "FighterCreatures.h"

namespace game_test {

namespace {

constexpr const char* BEHAVIOUR = "Punching Yokai";
constexpr double WALK_SPEED = 6, PUNCH_FORCE = 30; // the test yokai's data
constexpr int BOX_TYPE = 3008, DEFEAT_TYPE = 2340, MARKER = 91, POST = 92;
// Passed to expectKick for the box, since the speed that a kick gives depends on the mass of what
// it hits.
constexpr double BOX_MASS = 4;

class PunchingYokai : public FighterCreatures {
protected:
    std::shared_ptr<brisane::Actor> yokai;

    // Starts the level anew with the given game attributes and looks the yokai up again, which
    // lets the tests below call it once per case. She is lifted away after visit(), so that no
    // real collision mixes with the made-up ones.
    void meet(const std::map<std::string, fw::Dynamic>& attributes = {})
    {
        play(attributes);
        yokai = actor(YOKAI);
        ASSERT_TRUE(yokai);
        visit(2880);
        hero->setY(40); // out of its reach: contacts here are made up
    }
    // True from a punch until that punch's own timer ends: 150 steps after hitting the player, 60
    // after hitting an object. No second punch on her starts meanwhile.
    bool punching() { return is(attribute(yokai, BEHAVIOUR, "Punching")); }
};

} // namespace

TEST_F(PunchingYokai, ItWalksByItsAnimationAndStandsWhilePunching)
{
    meet();
    // The order of the cases matters: "Punch Left" follows "Walk Right", so the yokai comes in at
    // speed 6 and facing right, and both must change.
    struct Case {
        const char* animation;
        double velocity;
        bool facingLeft;
    } cases[] = {{"Walk Left", -WALK_SPEED, true},
                 {"Walk Right", WALK_SPEED, false},
                 {"Punch Left", 0, true},
                 {"Punch Right", 0, false}};
    for (const Case& c : cases) {
        yokai->setAnimation(c.animation);
        step();
        EXPECT_NEAR(yokai->getXVelocity(), c.velocity, 1e-3) << c.animation;
        EXPECT_EQ(is(attribute(yokai, BEHAVIOUR, "Facing Left?")), c.facingLeft) << c.animation;
    }
}

TEST_F(PunchingYokai, ASideContactPunchesHerAwayWithTheHitPoseOfHerSideAndFacing)
{
    // Whole Sides are listed, not a left-or-right flag, because the last case touches both sides
    // at once and the left must win. 210 degrees throws her left and up, 320 right and up. "Front"
    // is the pose when she faces the yokai, and the string "true" must count as facing right.
    struct Case {
        Sides sides;
        fw::Dynamic facingRight;
        double direction;
        const char* pose;
        const char* punch;
    } cases[] = {
        {{.left = true}, fw::Dynamic(true), 210, "Front Hit Right", "Punch Left"},
        {{.left = true}, fw::Dynamic(false), 210, "Back Hit Left", "Punch Left"},
        {{.right = true}, fw::Dynamic("true"), 320, "Back Hit Right", "Punch Right"},
        {{.right = true}, fw::Dynamic(false), 320, "Front Hit Left", "Punch Right"},
        {{.left = true, .right = true}, fw::Dynamic(true), 210, "Front Hit Right", "Punch Left"}, // the left only
    };
    for (const Case& c : cases) {
        // A new yokai for each case, as one still punching would not punch her again, and the
        // sound count below must start over.
        meet();
        const std::string what = std::string(c.punch) + " / " + c.pose;
        hero->setActorValue("Facing Right?", c.facingRight);
        still(hero);
        touch(yokai, hero, c.sides);
        expectKick(hero, c.direction, PUNCH_FORCE, what);
        EXPECT_EQ(hero->getAnimation(), c.pose) << what;
        EXPECT_EQ(yokai->getAnimation(), c.punch) << what;
        for (const char* b : {"Slowdown", "Running", "Walking"}) EXPECT_FALSE(enabled(b)) << b << ": " << what;
        EXPECT_TRUE(punching()) << what;
        EXPECT_EQ(plays(864), 1) << what;
    }
}

TEST_F(PunchingYokai, HerControlsComeBackAtHalfASecondAndItWalksOnAtOneAndAHalf)
{
    // All four pairs are played: Autorun decides whether "Running" comes back, the side decides
    // which way the yokai walks on.
    for (const bool autorun : {false, true})
        for (const bool left : {true, false}) {
            meet({{"Autorun", fw::Dynamic(autorun)}});
            const std::string what = std::string(left ? "left" : "right") + (autorun ? " with Autorun" : "");
            touch(yokai, hero, {.left = left, .right = !left});
            // Two timers start at the contact. At step 50 (49 + 1) her controls return; at step
            // 150 (99 + 1 more) the punch ends. Each limit is checked one step before and right on
            // it.
            step(49);
            EXPECT_FALSE(enabled("Walking")) << what;
            // This contact is on the left even when the punch went right, so a second punch would
            // also show in the animation checked later.
            touch(yokai, hero, {.left = true}); // punching already: no second punch
            EXPECT_EQ(plays(864), 1) << what;
            step();
            EXPECT_TRUE(enabled("Walking")) << what;
            EXPECT_TRUE(enabled("Slowdown")) << what;
            EXPECT_EQ(enabled("Running"), !autorun) << what;
            step(99);
            EXPECT_TRUE(punching()) << what;
            EXPECT_EQ(yokai->getAnimation(), left ? "Punch Left" : "Punch Right") << what;
            step();
            EXPECT_FALSE(punching()) << what;
            EXPECT_EQ(yokai->getAnimation(), left ? "Walk Left" : "Walk Right") << "walks on the way it punched: " << what;
        }
}

TEST_F(PunchingYokai, ItPunchesObjectsAtItsSidesAndIsKilledByOneOnItsHead)
{
    meet();
    const auto box = make(BOX_TYPE, 2900, 60);
    for (const bool left : {true, false}) {
        // The box still moves from the punch before; it must be at rest for the next kick to be
        // measured alone.
        still(box);
        touch(yokai, box, {.left = left, .right = !left});
        expectKick(box, left ? 210 : 320, PUNCH_FORCE, "box", BOX_MASS);
        EXPECT_EQ(yokai->getAnimation(), left ? "Punch Left" : "Punch Right");
        // A punch on an object ends after 60 steps, 0.6 s, against 150 for one on the player.
        step(59);
        EXPECT_TRUE(punching());
        step();
        EXPECT_FALSE(punching());
        EXPECT_EQ(yokai->getAnimation(), left ? "Walk Left" : "Walk Right");
    }
    EXPECT_EQ(plays(864), 2);

    touch(yokai, hero, {.left = true}); // killed even during a punch
    // The place is noted before the deadly contact, because the defeat actor must appear exactly
    // there.
    const double x = yokai->getX(), y = yokai->getY();
    // Top and left together: the contact on the head decides, so the punch count stays at 3, two
    // for the box and one for her.
    touch(yokai, box, {.top = true, .left = true});
    EXPECT_FALSE(yokai->isAlive());
    EXPECT_EQ(plays(2415), 1);
    EXPECT_EQ(plays(864), 3) << "the box on its head is not punched";
    const auto defeats = ofType(DEFEAT_TYPE);
    ASSERT_EQ(defeats.size(), 1u);
    EXPECT_EQ(defeats[0]->getX(), x);
    EXPECT_EQ(defeats[0]->getY(), y);
}

TEST_F(PunchingYokai, SheBouncesOffItsHeadWithoutAPunchAndBouncesItUpFromBelow)
{
    meet();
    still(hero);
    // The left side is set as well, to show that landing on its head rules out the side punch.
    touch(yokai, hero, {.top = true, .left = true, .otherBottom = true});
    expectKick(hero, 270, 10);
    EXPECT_FALSE(punching());
    EXPECT_TRUE(enabled("Walking"));
    // It was walking; at rest, the upward kick is all that expectKick sees.
    still(yokai);
    touch(yokai, hero, {.bottom = true, .otherTop = true});
    expectKick(yokai, 270, 10);
}

TEST_F(PunchingYokai, MarkersOfGroupsSevenAndEightTurnItEvenMidPunch)
{
    meet();
    for (const int id : {MARKER, POST}) {
        const auto marker = actor(id);
        ASSERT_TRUE(marker);
        // The turn is made in the contact itself, with no step between. The right side comes
        // second, so each round ends walking left, ready for the next marker.
        touch(yokai, marker, {.left = true});
        EXPECT_EQ(yokai->getAnimation(), "Walk Right");
        EXPECT_FALSE(is(attribute(yokai, BEHAVIOUR, "Facing Left?")));
        touch(yokai, marker, {.right = true});
        EXPECT_EQ(yokai->getAnimation(), "Walk Left");
        EXPECT_TRUE(is(attribute(yokai, BEHAVIOUR, "Facing Left?")));
    }
    touch(yokai, hero, {.right = true});
    EXPECT_EQ(yokai->getAnimation(), "Punch Right");
    touch(yokai, actor(MARKER), {.right = true});
    // The marker replaces the punch animation but leaves the punch's timer running, so it walks
    // while "Punching" is still true.
    EXPECT_EQ(yokai->getAnimation(), "Walk Left");
    EXPECT_TRUE(punching()) << "until the punch's own timer";
}

TEST_F(PunchingYokai, InPlayItTurnsAtTheMarkersOfItsBay)
{
    meet();
    visit(3156); // behind the post, out of its way
    EXPECT_EQ(yokai->getAnimation(), "Walk Left");
    // The step limits are generous ceilings, not expected times. The position checked after each
    // turn shows that it happened at the proper end of the bay: left of 2880 first, then right of
    // 3080.
    ASSERT_TRUE(stepUntil([&] { return yokai->getAnimation() == "Walk Right"; }, 600)) << "never turns at the marker";
    EXPECT_LT(yokai->getX(), 2880);
    ASSERT_TRUE(stepUntil([&] { return yokai->getAnimation() == "Walk Left"; }, 800)) << "never turns at the post";
    EXPECT_GT(yokai->getX(), 3080);
}

} // namespace game_test
