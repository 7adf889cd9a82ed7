// Doors between rooms, played in "DOOR TESTS" (3480): the door entered with
// "up", the pair of doors and the sideways door, each passage under the
// screen overlay with the game standing still and the pause menu held off.

#include "ProgressScenes.h"
#include "engine/behavior/Script.h"

using brisane::Actor;
using brisane::Script;

namespace game_test {

namespace {

// Takes the player through three kinds of doors and checks what happens at which step. A passage
// stops the game, plays an overlay and switches the pause menu off; 100 steps of 10 ms later the
// game goes on, and the door's own "Transitioning" flag clears some time after that. SetUp()
// starts the scene and finds the player, and each test then places the player, sets off a door and
// measures from the step in which the game stopped.
constexpr int DOORS = 3480;
constexpr int ENTER_DOOR = 10, OVERLAY = 11, HOUSE_OVERLAY = 12, PAIR_A = 13, PAIR_B = 14, SIDE_DOOR = 15,
              HOUSE_DOOR = 16; // placed actor IDs
// A sound ID and an actor type ID, unlike the IDs of single placed actors above.
constexpr int DOOR_SOUND = 1635, ENTER_SYMBOL = 2369;

class Doors : public ProgressScene {
protected:
    std::shared_ptr<Actor> hero;

    // The base set-up runs first, then the scene starts, and only then can the player be looked up
    // in it.
    void SetUp() override
    {
        GameFixture::SetUp();
        start(DOORS);
        hero = player();
    }
    void put(double x, double y)
    {
        hero->setX(x);
        hero->setY(y);
        hero->setXVelocity(0);
        hero->setYVelocity(0);
    }
    // Each door keeps its own flag, under a behaviour that differs with the kind of door. It
    // outlasts the standstill, so it says more than paused() does.
    bool transitioning(int door, const char* behaviour)
    {
        return isTrue(attribute(actor(door), behaviour, "Transitioning"));
    }
    bool pauseMenuOn() { return Script::isBehaviorEnabledForScene("Pause"); }
};

} // namespace

TEST_F(Doors, UpInTheDoorRegionCarriesThePlayerToTheRoom)
{
    const auto symbol = liveOfType(ENTER_SYMBOL);
    ASSERT_EQ(symbol.size(), 3u); // the up-entered door and the two of the pair
    put(212, 160);
    step(2);
    const auto door = actor(ENTER_DOOR);
    // The symbol is a separate actor that the door refers to; the result is null if the attribute
    // holds no actor.
    const auto shown = attribute(door, "Enter Door", "EnterSymbol").tryAs<Actor>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->getAnimation(), "Visible");
    EXPECT_EQ(shown->getX(), door->getXCenter() - 20);
    EXPECT_EQ(shown->getY(), door->getY() + 10);

    tap("up");
    // The press has already taken effect here, so this is the step from which the passage is
    // timed.
    const int pressed = now();
    EXPECT_TRUE(paused());
    EXPECT_TRUE(transitioning(ENTER_DOOR, "Enter Door"));
    EXPECT_FALSE(pauseMenuOn());
    EXPECT_EQ(actor(OVERLAY)->getAnimation(), "Animating");
    EXPECT_TRUE(actor(OVERLAY)->isAnchoredToScreen());
    EXPECT_EQ(actor(HOUSE_OVERLAY)->getCurrentFrame(), 22) << "this door's overlay is 1629 only";
    EXPECT_EQ(plays(DOOR_SOUND), 1);
    step();
    EXPECT_EQ(shown->getAnimation(), "Blank");

    tap("up"); // refused while the game stands still
    EXPECT_EQ(plays(DOOR_SOUND), 1);
    // Waits for a fixed step and not for a number of steps, because the tap above has used up time
    // as well. 99 steps are 990 ms, the last moment at which the game still stands.
    stepUntil([&] { return now() == pressed + 99; });
    EXPECT_TRUE(paused());
    step();
    EXPECT_FALSE(paused()) << "resumed 1000 ms after the press";
    EXPECT_EQ(hero->getX(), 1300);
    EXPECT_EQ(hero->getY(), 150);
    EXPECT_TRUE(isTrue(value(hero, "Facing Right?")));
    EXPECT_EQ(hero->getAnimation(), "Idle Right");
    // The player can move again, but the passage is only half over, and the pause menu stays off
    // until its end.
    EXPECT_TRUE(transitioning(ENTER_DOOR, "Enter Door"));
    EXPECT_FALSE(pauseMenuOn());

    stepUntil([&] { return now() == pressed + 199; });
    EXPECT_TRUE(transitioning(ENTER_DOOR, "Enter Door"));
    step();
    EXPECT_FALSE(transitioning(ENTER_DOOR, "Enter Door")) << "the passage ends 2000 ms after the press";
    EXPECT_TRUE(pauseMenuOn());
}

TEST_F(Doors, TheEnterSymbolFinishesAFadeBeforeTheOppositeOne)
{
    const auto shown = attribute(actor(ENTER_DOOR), "Enter Door", "EnterSymbol").tryAs<Actor>();
    ASSERT_TRUE(shown);
    step(3);
    EXPECT_EQ(shown->getAnimation(), "Blank") << "a blank symbol stays blank outside the region";
    put(212, 160);
    step();
    ASSERT_EQ(shown->getAnimation(), "Visible");
    // Long enough to be inside the fade but short of its end, so that leaving the region now
    // interrupts it.
    step(50);
    EXPECT_LT(shown->getCurrentFrame(), 16);
    put(100, 160); // out while it fades in
    // The symbol must stay on "Visible" until that fade is through, and only then change.
    ASSERT_TRUE(stepUntil([&] { return shown->getAnimation() != "Visible"; }, 300));
    EXPECT_EQ(shown->getAnimation(), "Invisible");
    const int fadingOut = now();
    step(80);
    EXPECT_LT(shown->getCurrentFrame(), 16);
    put(212, 160); // in while it fades out
    ASSERT_TRUE(stepUntil([&] { return shown->getAnimation() != "Invisible"; }, 300));
    EXPECT_EQ(shown->getAnimation(), "Visible");
    // 80 of these steps had passed before the player came back, so a fade cut short on the return
    // would give a much smaller number.
    EXPECT_GE(now() - fadingOut, 160) << "the fade out ran to its last frame first";
}

TEST_F(Doors, TheWayBackPutsThePlayerInFrontOfTheDoorAtOnce)
{
    hero->setActorValue("Facing Right?", false);
    put(1510, 160);
    ASSERT_TRUE(stepUntil([&] { return paused(); }, 5));
    const int entered = now();
    const auto door = actor(ENTER_DOOR);
    // The move is done in the step that stops the game, unlike the way in, where the player is
    // moved only when the game goes on.
    EXPECT_EQ(hero->getX(), door->getX() + 20);
    EXPECT_EQ(hero->getY(), door->getY() + 60);
    EXPECT_FALSE(isTrue(value(hero, "Facing Right?")));
    EXPECT_TRUE(transitioning(ENTER_DOOR, "Enter Door"));
    ASSERT_TRUE(stepUntil([&] { return !paused(); }, 200));
    EXPECT_EQ(now(), entered + 100);
    ASSERT_TRUE(stepUntil([&] { return !transitioning(ENTER_DOOR, "Enter Door"); }, 200));
    EXPECT_EQ(now(), entered + 200);
}

TEST_F(Doors, APairOfDoorsCarriesThePlayerToTheOtherDoor)
{
    const auto exit = actor(PAIR_B);
    const auto region = attribute(actor(PAIR_A), "Door Pair", "Door region").tryAs<Actor>();
    ASSERT_TRUE(region);
    EXPECT_EQ(region->getX(), actor(PAIR_A)->getX() + 20);
    EXPECT_EQ(region->getY(), actor(PAIR_A)->getY() + 60);
    put(518, 160);
    // Gives the door a step to notice the player in its region before the key is pressed.
    step();
    tap("up");
    const int pressed = now();
    EXPECT_TRUE(paused());
    EXPECT_EQ(actor(HOUSE_OVERLAY)->getAnimation(), "Animating");
    EXPECT_EQ(actor(OVERLAY)->getAnimation(), "Animating");
    EXPECT_EQ(plays(DOOR_SOUND), 2); // once per overlay
    ASSERT_TRUE(stepUntil([&] { return !paused(); }, 200));
    EXPECT_EQ(now(), pressed + 100);
    EXPECT_EQ(hero->getX(), exit->getX() + 10);
    EXPECT_EQ(hero->getY(), exit->getY() + 60);
    EXPECT_EQ(hero->getXVelocity(), 0);
    EXPECT_FALSE(isTrue(value(hero, "Facing Right?")));
    EXPECT_EQ(hero->getAnimation(), "Idle Left");
    ASSERT_TRUE(stepUntil([&] { return !transitioning(PAIR_A, "Door Pair"); }, 200));
    // The pair ends its passage 50 steps after the game goes on, where the other doors take 100.
    EXPECT_EQ(now(), pressed + 150);
    EXPECT_TRUE(pauseMenuOn());
}

TEST_F(Doors, WalkingIntoTheSidewaysDoorCarriesThePlayerPastIt)
{
    const auto door = actor(SIDE_DOOR);
    put(door->getX() - 30, 160);
    press("right");
    ASSERT_TRUE(stepUntil([&] { return paused(); }, 100));
    // The key is let go so that the player does not walk on from the exit before its position is
    // compared.
    release("right");
    const int touched = now();
    EXPECT_EQ(actor(HOUSE_OVERLAY)->getAnimation(), "Close and Open");
    EXPECT_FALSE(pauseMenuOn());
    ASSERT_TRUE(stepUntil([&] { return !paused(); }, 200));
    EXPECT_EQ(now(), touched + 100);
    // It started 30 px to the left of the door and comes out 70 px to the right of the door's x.
    EXPECT_EQ(hero->getX(), door->getX() + 70);
    EXPECT_TRUE(isTrue(value(hero, "Facing Right?")));
    EXPECT_EQ(actor(HOUSE_DOOR)->getAnimation(), "Closed");
    ASSERT_TRUE(stepUntil([&] { return !transitioning(SIDE_DOOR, "ActorEvents_2025"); }, 200));
    EXPECT_EQ(now(), touched + 200);
    EXPECT_TRUE(pauseMenuOn());
}

} // namespace game_test
