// The mountains' and the volcanoes' pieces at work in their levels: a geyser
// (and a lava lift) carrying the player standing on it up, a switch opening
// its gate (and the crate pushed against the hot stone step calling the
// bridge), and in each level a death after the Jizo restarting the level at
// the Jizo.

#include "LevelFixture.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using brisane::Actor;

namespace game_test {

namespace {

constexpr int MOUNTAIN_01 = 6, MOUNTAIN_02 = 36, VOLCANO_01 = 21, VOLCANO_02 = 22;
constexpr int JIZO = 3304;

class MountainVolcanoPlay : public LevelFixture {
protected:
    const bool trace_ = std::getenv("MOUNTAIN_VOLCANO_TRACE") != nullptr;

    std::shared_ptr<Actor> firstOfType(int typeID)
    {
        std::shared_ptr<Actor> first;
        for (const auto& a : engine().allActors.values())
            if (a && a->typeID == typeID && a->isAlive() && (!first || a->ID < first->ID)) first = a;
        return first;
    }
    // Puts the player standing on top of `a`, in the middle of it.
    void standOn(const std::shared_ptr<Actor>& a)
    {
        ASSERT_TRUE(a);
        ASSERT_TRUE(player());
        player()->setX(a->getX() + a->getWidth() / 2 - player()->getWidth() / 2);
        player()->setY(a->getY() - player()->getHeight() - 1);
        player()->setXVelocity(0);
        player()->setYVelocity(0);
    }
    // Puts the player over `a`, overlapping it.
    void touch(const std::shared_ptr<Actor>& a)
    {
        ASSERT_TRUE(a);
        ASSERT_TRUE(player());
        player()->setX(a->getX() + a->getWidth() / 2 - player()->getWidth() / 2);
        player()->setY(a->getY() + a->getHeight() / 2 - player()->getHeight() / 2);
        player()->setXVelocity(0);
        player()->setYVelocity(0);
    }
    double bottom(const std::shared_ptr<Actor>& a) { return a->getY() + a->getHeight(); }
    void trace(const char* what)
    {
        if (!trace_) return;
        auto p = player();
        std::printf("%d %s scene %d player %.0f,%.0f %s\n", now(), what, loads.empty() ? -1 : loads.back().sceneID,
                    p ? p->getX() : -1, p ? p->getY() : -1, p ? p->getAnimation().c_str() : "-");
    }
};

} // namespace

// Volcano 02's first geyser (platform 830 riding vent 829) and Volcano 01's
// first lava lift (2511), both shuttles: the player stood on one at rest at
// the bottom of its run is carried to the top of it, standing on it.
TEST_F(MountainVolcanoPlay, AGeyserAndALavaLiftCarryThePlayerStandingOnThemUp)
{
    struct Case {
        int scene, platform;
        double rise; // how far its run goes up
        const char* name;
    };
    for (const Case& c : {Case{VOLCANO_02, 830, 80, "the first geyser"}, Case{VOLCANO_01, 2511, 400, "the first lava lift"}}) {
        SCOPED_TRACE(c.name);
        start(c.scene);
        const auto platform = actor(c.platform);
        ASSERT_TRUE(platform);
        const double low = platform->getY();
        standOn(platform);
        step(10);
        trace("on it");
        ASSERT_NEAR(bottom(player()), platform->getY(), 3) << "she stands on it at rest";
        ASSERT_TRUE(stepUntil([&] { return platform->getY() <= low - c.rise + 1; }, 1500)) << "it rises";
        trace("at the top");
        EXPECT_NEAR(bottom(player()), platform->getY(), 4) << "she rode it up";
        EXPECT_LT(player()->getY(), low - c.rise) << "carried up with it";
        complaintsFree();
        restart();
    }
}

// Mountain01: the red gate (462) of the low tunnel stops her while "Up"; the
// crate set on the tengu switch (461) presses it, the gate goes "Down" and
// she walks through.
TEST_F(MountainVolcanoPlay, TheTenguSwitchUnderTheCrateOpensTheGate)
{
    start(MOUNTAIN_01);
    const auto crate = actor(460), plate = actor(461), gate = actor(462);
    ASSERT_TRUE(crate && plate && gate);
    step(20);
    EXPECT_EQ(gate->getAnimation(), "Up");
    // Walking at it from the left.
    const auto walkAtTheGate = [&] {
        player()->setX(gate->getX() - 60);
        player()->setY(bottom(gate) - player()->getHeight() - 1);
        player()->setXVelocity(0);
        player()->setYVelocity(0);
        press("right");
        step(90);
        release("right");
        trace("walked at the gate");
        return player()->getX();
    };
    EXPECT_LT(walkAtTheGate(), gate->getX()) << "closed, it stops her";
    crate->setX(plate->getX() + plate->getWidth() / 2 - crate->getWidth() / 2);
    crate->setY(plate->getY() - crate->getHeight() - 2);
    crate->setXVelocity(0);
    crate->setYVelocity(0);
    ASSERT_TRUE(stepUntil([&] { return gate->getAnimation() == "Down"; }, 600)) << "the crate presses the switch";
    // Its first press holds the game a moment (the switch's own timer ends it).
    ASSERT_TRUE(stepUntil([&] { return !paused(); }, 600));
    step(10);
    EXPECT_GT(walkAtTheGate(), gate->getX() + gate->getWidth()) << "open, she passes";
    complaintsFree();
}

// Volcano 02: the crate (73) pushed against the hot stone step (74) calls the
// stone bridge (118) down to (3380, 1280) over the last pit.
TEST_F(MountainVolcanoPlay, TheCrateOnTheHotStoneStepCallsTheBridge)
{
    start(VOLCANO_02);
    const auto crate = actor(73), step74 = actor(74), bridge = actor(118);
    ASSERT_TRUE(crate && step74 && bridge);
    step(20);
    EXPECT_GT(std::abs(bridge->getX() - 3380) + std::abs(bridge->getY() - 1280), 100) << "elsewhere at first";
    // Set on the floor beside it, pushed against it from the left.
    crate->setX(step74->getX() - crate->getWidth() - 20);
    crate->setY(bottom(step74) - crate->getHeight() - 1);
    crate->setXVelocity(0);
    crate->setYVelocity(0);
    player()->setX(crate->getX() - player()->getWidth() - 2);
    player()->setY(bottom(step74) - player()->getHeight() - 1);
    player()->setXVelocity(0);
    player()->setYVelocity(0);
    press("right");
    ASSERT_TRUE(stepUntil([&] { return std::abs(bridge->getX() - 3380) < 2 && std::abs(bridge->getY() - 1280) < 2; }, 1500))
        << "the bridge comes to the pit";
    release("right");
    complaintsFree();
}

// In each level: the player set on the Jizo (the checkpoint taken), then put
// into the level's own danger: Mountain01's spikes, Mountain02's
// rolling boulder, Volcano 01's fireball, Volcano 02's lava. She dies, the
// level starts again and she stands at the Jizo.
TEST_F(MountainVolcanoPlay, ADeathInEachLevelRestartsAtItsJizo)
{
    struct Case {
        int scene, danger;
        const char* name;
    };
    for (const Case& c : {Case{MOUNTAIN_01, 2116, "Mountain01: the spikes"},
                          Case{MOUNTAIN_02, 8305, "Mountain02: the rolling boulder"},
                          Case{VOLCANO_01, 8318, "Volcano 01: a fireball"},
                          Case{VOLCANO_02, 8052, "Volcano 02: the lava"}}) {
        SCOPED_TRACE(c.name);
        start(c.scene);
        const auto jizo = firstOfType(JIZO);
        ASSERT_TRUE(jizo);
        touch(jizo);
        ASSERT_TRUE(stepUntil([&] { return isTrue(game("Checkpoint")); }, 100)) << "the Jizo taken";
        EXPECT_EQ(jizo->getAnimation(), "Covered");
        const double statueX = jizo->getX();
        step(30);
        const size_t loaded = loads.size();
        const auto danger = firstOfType(c.danger);
        ASSERT_TRUE(danger);
        touch(danger);
        trace("into the danger");
        ASSERT_TRUE(stepUntil([&] { return player() && player()->getAnimation() == "Death"; }, 60)) << "she dies";
        ASSERT_TRUE(stepUntil([&] { return loads.size() > loaded; }, 1500)) << "the level starts again";
        EXPECT_EQ(loads.back().sceneID, c.scene);
        step(5);
        trace("again");
        ASSERT_TRUE(player());
        EXPECT_NEAR(player()->getX() + player()->getWidth() / 2, statueX + jizo->getWidth() / 2, 40) << "at the Jizo";
        EXPECT_TRUE(isTrue(game("Checkpoint")));
        complaintsFree();
        restart();
    }
}

} // namespace game_test
