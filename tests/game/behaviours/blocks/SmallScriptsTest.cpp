// The small actor-type scripts, one actor of each type in the small-scripts
// scene (3501): their delays, anchors, pictures and reactions.

#include "BlocksTestSupport.h"

using brisane::Actor;
using brisane::Script;

namespace game_test {

namespace {

constexpr int SCENE = 3501;
// The types in the order the scene places them, from actor 10 on.
constexpr int PLACED[] = {975, 977, 506, 500,  403,  394,  356,  2142, 733, 162,  2340, 2349, 821,
                          819, 816, 1684, 823, 801,  799,  2342, 1692, 54,   751,  729,  669,  371,
                          2234, 1664, 106, 104, 102, 672, 860, 1192, 702, 2404, 2402, 2202, 2426, 533,
                          1629, 1051, 2198, 967, 277, 769, 1325, 2365, 1604};

class SmallScripts : public BlocksFixture {
protected:
    int loaded = 0;

    void play()
    {
        start(SCENE);
        ASSERT_FALSE(loads.empty());
        loaded = loads.back().step;
    }
    // The position in PLACED plus 10 is the actor's id: 506 is third, at index 2, so it is actor
    // 12. PLACED must therefore keep the scene's order. A type that is not listed gives null, and
    // so can an actor that has already been removed.
    std::shared_ptr<Actor> placed(int type)
    {
        for (size_t i = 0; i < std::size(PLACED); ++i)
            if (PLACED[i] == type) return actor(10 + int(i));
        return nullptr;
    }
    int sinceLoad() const { return (now() - loaded) * STEP_MS; }
    std::shared_ptr<Actor> create(int type, double x = 200, double y = 100)
    {
        return Script::createRecycledActor(Script::getActorType(type), x, y, Script::FRONT);
    }
    // Brings the player (and the camera) near the actor.
    void goNear(const std::shared_ptr<Actor>& a)
    {
        // Puts the player's left edge 60 px to the left of the actor's; the two steps after it let
        // the scene follow.
        player()->setX(a->getX() - 60);
        step(2);
    }
};

} // namespace

TEST_F(SmallScripts, TimedRemovalsComeAtTheirDelays)
{
    begin(SCENE);
    std::vector<std::pair<int, int>> table = {{733, 1000}, {162, 2000},  {2340, 1000}, {2349, 2000}, {821, 2000},
                                              {819, 2000}, {816, 2800},  {1684, 2800}, {1604, 600}};
    std::vector<std::shared_ptr<Actor>> actors;
    step();
    loaded = loads.back().step;
    // Taken right after the first step, before the earliest removal at 600 ms. Holding the
    // pointers lets isAlive() be asked after an actor has left the scene.
    for (const auto& [type, delay] : table) actors.push_back(placed(type));
    // Runs past the longest delay, 2800 ms, and its margin.
    while (sinceLoad() < 3000) {
        step();
        for (size_t i = 0; i < table.size(); ++i) {
            const int delay = table[i].second;
            // Nothing is checked within 30 ms of the delay on either side: an actor due at 600 ms
            // must be alive up to 570 and gone from 630 on.
            if (sinceLoad() <= delay - 30) {
                EXPECT_TRUE(actors[i]->isAlive()) << table[i].first << " at " << sinceLoad();
            }
            if (sinceLoad() >= delay + 30) {
                EXPECT_FALSE(actors[i]->isAlive()) << table[i].first << " at " << sinceLoad();
            }
        }
    }
}

// Types 162 and 2340 look whether their script is on before they remove the actor; 733 goes in any
// case.
TEST_F(SmallScripts, RemovalIfEnabledKeepsAnActorWhoseScriptIsOff)
{
    play();
    for (int type : {162, 2340, 733}) {
        const auto a = create(type);
        a->disableBehavior("ActorEvents_" + std::to_string(type));
        // 2100 ms, just past the longest of the three delays (2000 ms for 162), so an actor still
        // alive has outlived its removal.
        step(210);
        EXPECT_EQ(a->isAlive(), type != 733) << type;
    }
}

TEST_F(SmallScripts, AnchorsAndPictures)
{
    play();
    for (int type : {823, 801, 1629}) EXPECT_TRUE(placed(type)->isHUD) << type;
    for (int type : {54, 751, 729, 669, 371, 2234, 1664, 2340, 2349, 1629, 2198, 769})
        EXPECT_TRUE(placed(type)->alwaysSimulate) << type;
    // Checked without a step in between, so the frame has to be set while the actor is being
    // created.
    EXPECT_EQ(create(801)->getCurrentFrame(), 22) << "the script of 801";
    EXPECT_EQ(plays(2416), 1) << "the one-shot sound";
    const auto overlay = placed(1629);
    ASSERT_TRUE(stepUntil([&] { return overlay->getAnimation() == "Still"; }, 300));
}

TEST_F(SmallScripts, PausePicturesLastOnlyWhileTheGameIsPaused)
{
    play();
    for (int type : {799, 2342, 1692}) {
        const auto picture = placed(type); // gone: no longer found among the scene's actors
        EXPECT_FALSE(picture && picture->isAlive()) << type << " made while running";
    }
    // The pause has to come before the actor is made, since these pictures vanish when the game is
    // running.
    Script::pause();
    const auto cursor = create(799);
    step(10);
    EXPECT_TRUE(cursor->isAlive());
    Script::unpause();
    step();
    EXPECT_FALSE(cursor->isAlive());
}

TEST_F(SmallScripts, DoorOpensForThePlayerAndStaysOpen)
{
    play();
    const auto door = placed(506);
    EXPECT_EQ(door->getAnimation(), "Closed");
    const auto shut = placed(500);
    // Switched off before the player touches the door, so the contact itself finds no script to
    // open it.
    shut->disableBehavior("ActorEvents_500");
    overlap(shut);
    step(3);
    EXPECT_EQ(shut->getAnimation(), "Closed") << "its script is off";
    overlap(door);
    ASSERT_TRUE(stepUntil([&] { return door->getAnimation() == "Open"; }, 5));
    // The player walks off the open door, to show that the end of the contact does not close it.
    player()->setX(40);
    step(5);
    EXPECT_EQ(door->getAnimation(), "Open");
}

TEST_F(SmallScripts, FiguresFaceThePlayer)
{
    play();
    const auto figure = placed(2404), turning = placed(2202);
    goNear(figure);
    auto p = player();
    // Puts the player's centre, not her left edge, at x, hence the half width. Her speed is
    // cleared so that the step does not carry her off the exact distance.
    const auto centreAt = [&](double x) {
        p->setX(x - p->getWidth() / 2);
        p->setXVelocity(0);
        step();
    };
    // The figure looks aside only beyond 40 px: at 40 on either side it still looks to the centre,
    // at 41 it turns. From the second case on, each expects another picture than the one before,
    // so one that is stuck fails.
    const std::pair<double, const char*> cases[] = {{-40, "Centre"}, {-41, "Left"}, {41, "Right"}, {40, "Centre"}};
    for (const auto& [offset, look] : cases) {
        centreAt(figure->getXCenter() + offset);
        EXPECT_EQ(figure->getAnimation(), look) << offset;
    }
    // This type has no such margin: 5 px are enough to turn it, and only an exactly level player
    // leaves it as it was.
    centreAt(turning->getXCenter() + 5);
    EXPECT_EQ(turning->getAnimation(), "Right");
    centreAt(turning->getXCenter());
    EXPECT_EQ(turning->getAnimation(), "Right") << "level: unchanged";
}

TEST_F(SmallScripts, GateIsPassableWhileItsCompanionStandsRightOfIt)
{
    play();
    const auto gate = placed(2426), companion = placed(533);
    goNear(gate);
    // The comparison is strict: one pixel to the right opens the gate, the same x closes it.
    companion->setX(gate->getX() + 1);
    step();
    EXPECT_EQ(gate->getAnimation(), "Passable");
    companion->setX(gate->getX());
    step();
    EXPECT_EQ(gate->getAnimation(), "Solid");
}

TEST_F(SmallScripts, ActorsActOnFramesOfTheirAnimation)
{
    play();
    const auto stepper = placed(2198);
    for (int frame = 0; frame < 16; ++frame) {
        // The frame is set before the step so that the script sees it in that step. Frames 1 to 5
        // and 9 to 13 move the actor at 2; at 0, 6 to 8, 14 and 15 it stands.
        stepper->setCurrentFrame(frame);
        step();
        const bool moving = (frame >= 1 && frame <= 5) || (frame >= 9 && frame <= 13);
        EXPECT_EQ(stepper->getXVelocity(), moving ? 2 : 0) << frame;
    }
    // The start banner ends a pause at its frame 4.
    Script::pause();
    const auto banner = create(1051);
    ASSERT_TRUE(stepUntil([&] { return !banner->isAlive(); }, 60));
    EXPECT_FALSE(engine().isPaused());
}

TEST_F(SmallScripts, BobbersGoDownThenUpEachHalfSecond)
{
    begin(SCENE);
    step();
    loaded = loads.back().step;
    const auto bobber = placed(967);
    bobber->makeAlwaysSimulate(true); // watched wherever it is
    // Each time lies 50 ms after a change of direction, clear of the change itself. Positive is
    // down: down at 1050 ms, up at 1550, down again at 2050.
    const std::pair<int, double> cases[] = {{1050, 0.5}, {1550, -0.5}, {2050, 0.5}, {2550, -0.5}};
    for (const auto& [at, velocity] : cases) {
        stepUntil([&] { return sinceLoad() >= at; }, 300);
        EXPECT_DOUBLE_EQ(bobber->getYVelocity(), velocity) << at;
    }
}

TEST_F(SmallScripts, FlameBurnsOutAndIsGone)
{
    begin(SCENE);
    step();
    loaded = loads.back().step;
    const auto flame = placed(769);
    // 4950 and 5050 ms enclose the moment the flame goes out, 5 s after the load. It is removed 2
    // s after that, between the check at 6950 and the one ten steps later.
    stepUntil([&] { return sinceLoad() >= 4950; }, 600);
    EXPECT_NE(flame->getAnimation(), "Out");
    stepUntil([&] { return sinceLoad() >= 5050; }, 20);
    EXPECT_EQ(flame->getAnimation(), "Out");
    stepUntil([&] { return sinceLoad() >= 6950; }, 300);
    EXPECT_TRUE(flame->isAlive());
    step(10);
    EXPECT_FALSE(flame->isAlive());
}

TEST_F(SmallScripts, PickupsLeaveASparkleOnlyOnScreen)
{
    play();
    const auto pickup = placed(1325);
    // The scene places a sparkle of its own that may still be there, so the pickup's sparkle is
    // counted as one more than before.
    const size_t sparkles = liveOfType(1604).size();
    overlap(pickup);
    ASSERT_TRUE(stepUntil([&] { return !pickup->isAlive(); }, 5));
    EXPECT_EQ(liveOfType(1604).size(), sparkles + 1);
    EXPECT_EQ(plays(858), 1);
}

TEST_F(SmallScripts, FallingPickupWrapsAcrossTheScreenAndGoesBackToTheTop)
{
    play();
    const auto pickup = placed(2365);
    pickup->makeAlwaysSimulate(true); // watched wherever it is
    // Screen positions and the jump expected from them. Only beyond -100 or 500 does it wrap: -101
    // goes to 449 and 501 to -49, while the two limits themselves stay put.
    const std::pair<double, double> cases[] = {{-101, 550}, {501, -550}, {-100, 0}, {500, 0}};
    for (const auto& [screenX, jump] : cases) {
        // Its x less its screen x is where the screen's left edge lies in the scene; adding the
        // wanted position puts the pickup exactly there.
        pickup->setX(pickup->getX() - pickup->getScreenX() + screenX);
        pickup->setYVelocity(0);
        const double x = pickup->getX();
        step();
        EXPECT_NEAR(pickup->getX(), x + jump, 1) << screenX;
    }
    // Starts at y 100 so that a y of 0 can only come from being sent back up.
    const auto fresh = create(2365, player()->getX() + 100, 100);
    step();
    overlap(fresh);
    ASSERT_TRUE(stepUntil([&] { return fresh->getY() == 0; }, 5)) << "touched: back to the top";
    EXPECT_EQ(plays(858), 1);
}

} // namespace game_test
