// The Hitotsume-kozo (Design_69_69_HitotsumeKozoWalking) in bay G of the
// creature test area: its walk table, turning toward the player and away
// from anything else, the push it shows, the bounces and its stomp death.

#include "FighterCreatures.h"

namespace game_test {

namespace {

// Drives one placed creature through its behaviour's own fields and through made-up contacts, then
// checks facing, animation, velocity and the push flag. Each test starts with meet(), which loads
// the area and lifts the player clear. touch() runs the collision listeners at once, without a
// step, so results can be read before the next step() turns them into movement and clears the push
// flag. The last test leaves the contact to the physics instead.
constexpr const char* BEHAVIOUR = "Hitotsume Kozo Walking";
constexpr double WALK_SPEED = 6; // the test creature's data
constexpr int BOX_TYPE = 3008, DEFEAT_TYPE = 2340;

class HitotsumeKozo : public FighterCreatures {
protected:
    std::shared_ptr<brisane::Actor> kozo;

    void meet()
    {
        play();
        kozo = actor(HITOTSUME);
        ASSERT_TRUE(kozo);
        visit(2460);
        // Must come after visit(), which puts her back on the floor at y 160.
        hero->setY(40); // out of its reach: contacts here are made up
    }
    // A value that is not a bool reads as false, so it would pass for facing right. The tests
    // write this state as "_FacingLeft".
    bool facingLeft() { return is(attribute(kozo, BEHAVIOUR, "Facing Left?")); }
};

} // namespace

TEST_F(HitotsumeKozo, ItWalksAndPushesByItsFacing)
{
    meet();
    // Pushing changes only the animation: facing left gives -6 with either "Walk Left" or "Push
    // Left".
    struct Case {
        bool facingLeft, pushing;
        double velocity;
        const char* animation;
    } cases[] = {{true, false, -WALK_SPEED, "Walk Left"},
                 {false, false, WALK_SPEED, "Walk Right"},
                 {true, true, -WALK_SPEED, "Push Left"},
                 {false, true, WALK_SPEED, "Push Right"}};
    for (const Case& c : cases) {
        kozo->setValue(BEHAVIOUR, "_FacingLeft", c.facingLeft);
        kozo->setValue(BEHAVIOUR, "_Pushing", c.pushing);
        step();
        EXPECT_NEAR(kozo->getXVelocity(), c.velocity, 1e-3) << c.animation;
        EXPECT_EQ(kozo->getAnimation(), c.animation);
        EXPECT_FALSE(is(attribute(kozo, BEHAVIOUR, "Pushing?"))) << "cleared after each step";
    }
}

TEST_F(HitotsumeKozo, ItTurnsTowardThePlayerAndAwayFromAnythingElse)
{
    meet();
    const auto wall = actor(10);
    // With both sides set the right one decides: the player leaves it facing right, a wall leaves
    // it facing left. A bottom contact cancels the turn even with left set. Row order matters,
    // since the push flag is not reset between rows: the head contact has to clear what the row
    // before it set.
    struct Case {
        const char* what;
        std::shared_ptr<brisane::Actor> other; // null: a tile
        Sides sides;
        bool facingLeftBefore, facingLeftAfter, pushing;
    } cases[] = {
        {"player on its left", hero, {.left = true}, false, true, true},
        {"player on its right", hero, {.right = true}, true, false, true},
        {"player on both sides", hero, {.left = true, .right = true}, true, false, true},
        {"player on its head", hero, {.top = true}, true, true, false},
        {"wall on its left", wall, {.left = true}, true, false, false},
        {"wall on its right", wall, {.right = true}, false, true, false},
        {"wall on both sides", wall, {.left = true, .right = true}, false, true, false},
        {"ground under it", wall, {.left = true, .bottom = true}, true, true, false},
        {"tile", nullptr, {.right = true}, false, true, false},
    };
    for (const Case& c : cases) {
        kozo->setValue(BEHAVIOUR, "_FacingLeft", c.facingLeftBefore);
        touch(kozo, c.other, c.sides);
        EXPECT_EQ(facingLeft(), c.facingLeftAfter) << c.what;
        EXPECT_EQ(is(attribute(kozo, BEHAVIOUR, "Pushing?")), c.pushing) << c.what;
    }
}

TEST_F(HitotsumeKozo, AfterTheLastSideContactItShowsThePushOnceMoreThenWalks)
{
    meet();
    // The contact sets the flag, the first step shows the push and clears it, and the second finds
    // it clear and walks.
    touch(kozo, hero, {.right = true});
    step();
    EXPECT_EQ(kozo->getAnimation(), "Push Right");
    EXPECT_NEAR(kozo->getXVelocity(), WALK_SPEED, 1e-3);
    step();
    EXPECT_EQ(kozo->getAnimation(), "Walk Right");
}

TEST_F(HitotsumeKozo, SheBouncesOffItsHeadAndItOffHers)
{
    meet();
    // Set beforehand so that the head contact can be seen clearing it.
    kozo->setValue(BEHAVIOUR, "_Pushing", true);
    still(hero);
    touch(kozo, hero, {.top = true, .otherBottom = true});
    // With y pointing down, 270 degrees is straight up: velocity (0, -10).
    expectKick(hero, 270, 10);
    EXPECT_FALSE(is(attribute(kozo, BEHAVIOUR, "Pushing?")));
    still(kozo);
    touch(kozo, hero, {.bottom = true, .otherTop = true});
    expectKick(kozo, 270, 10);
}

TEST_F(HitotsumeKozo, AnObjectLandingOnItKillsItAndLeavesItsDefeatActor)
{
    meet();
    const auto side = make(BOX_TYPE, 2500, 60);
    touch(kozo, side, {.left = true});
    EXPECT_TRUE(kozo->isAlive()) << "from the side it only turns";
    // Read before the fatal contact, as the defeat actor must appear at exactly this spot.
    const double x = kozo->getX(), y = kozo->getY();
    touch(kozo, side, {.top = true});
    EXPECT_FALSE(kozo->isAlive());
    EXPECT_FALSE(is(attribute(kozo, BEHAVIOUR, "Alive")));
    EXPECT_EQ(plays(2415), 1);
    const auto defeats = ofType(DEFEAT_TYPE);
    ASSERT_EQ(defeats.size(), 1u);
    EXPECT_EQ(defeats[0]->getX(), x);
    EXPECT_EQ(defeats[0]->getY(), y);
    EXPECT_EQ(defeats[0]->getLayerID(), kozo->getLayerID());
}

TEST_F(HitotsumeKozo, InPlayABoxDroppedOnItKillsIt)
{
    meet();
    // Starts 60 px above it and falls, so a real top contact has to come within 100 steps.
    make(BOX_TYPE, kozo->getX() - 4, kozo->getY() - 60);
    EXPECT_TRUE(stepUntil([&] { return !kozo->isAlive(); }, 100));
    EXPECT_EQ(ofType(DEFEAT_TYPE).size(), 1u);
}

} // namespace game_test
