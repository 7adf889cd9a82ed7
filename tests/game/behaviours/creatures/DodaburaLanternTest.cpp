// The Doda-bura lantern in the guide level (3701): it floats right from
// (150, 60) along its route markers, and the player (0) must keep up.

#include "MoverFixture.h"
#include "engine/behavior/Script.h"

using brisane::Actor;

namespace game_test {

namespace {
constexpr int LANTERN = 10, HALT = 20;
constexpr const char* BEHAVIOUR = "Doda Doda Behaviour";
} // namespace

class Dodabura : public MoverFixture {
protected:
    std::shared_ptr<Actor> lantern, hero;
    void SetUp() override
    {
        MoverFixture::SetUp();
        start(GUIDE_LEVEL);
        lantern = actor(LANTERN);
        hero = player();
    }
    // The view held centred on (x, y), whatever the player does.
    void holdView(double x, double y)
    {
        brisane::Script::disableBehaviorForScene("Stand-in Camera");
        hero->disableBehavior("Camera Follow Player");
        engine().moveCamera(x, y);
    }
    std::string direction() { return attribute(lantern, BEHAVIOUR, "_Direction").toString(); }
    void set(const char* field, const fw::Dynamic& v) { lantern->setValue(BEHAVIOUR, field, v); }
    // Puts the lantern on the first placed marker of that type.
    void onMarker(int typeID)
    {
        for (const auto& a : engine().allActors.values())
            if (a && a->typeID == typeID && a->isAlive()) {
                place(lantern, a->getX() - 6, a->getY());
                return;
            }
        FAIL() << "no marker of type " << typeID;
    }
};

TEST_F(Dodabura, EachMarkerGivesItsDirectionAndLook)
{
    struct Case {
        int type;
        const char* direction;
        const char* look; // nullptr: unchanged
        int vx, vy;       // signs of the velocity that follows
    };
    for (const Case& c : {Case{617, "Right", "Go Right", 1, 0}, Case{627, "Right Down", "Go Right", 1, 1},
                          Case{623, "Down", nullptr, 0, 1}, Case{631, "Left Down", "Go Left", -1, 1},
                          Case{619, "Left", "Go Left", -1, 0}, Case{629, "Left Up", "Go Left", -1, -1},
                          Case{621, "Up", nullptr, 0, -1}, Case{625, "Right Up", "Go Right", 1, -1}}) {
        SCOPED_TRACE(c.direction);
        lantern->setAnimation("Float");
        onMarker(c.type);
        place(hero, lantern->getX(), 160); // keeps up, and the view is on them
        step(4);
        EXPECT_EQ(direction(), c.direction);
        EXPECT_EQ(lantern->getAnimation(), c.look ? c.look : "Float");
        const auto sign = [](double v) { return (v > 0.01) - (v < -0.01); };
        EXPECT_EQ(sign(lantern->getXVelocity()), c.vx);
        EXPECT_EQ(sign(lantern->getYVelocity()), c.vy);
        EXPECT_NEAR(std::abs(lantern->getXVelocity()) + std::abs(lantern->getYVelocity()), 3 * (std::abs(c.vx) + std::abs(c.vy)), 0.01);
    }
}

TEST_F(Dodabura, WithoutADirectionItWaitsForAMarker)
{
    set("_Direction", "");
    place(lantern, 300, 60);
    step(20);
    EXPECT_EQ(lantern->getX(), 300);
    EXPECT_EQ(lantern->getXVelocity(), 0);
}

TEST_F(Dodabura, HaltMarkerStopsItForTwoSecondsAndMarkersWaitMeanwhile)
{
    onMarker(633);
    place(hero, lantern->getX(), 160);
    step(4);
    EXPECT_FALSE(isTrue(attribute(lantern, BEHAVIOUR, "alive?")));
    EXPECT_EQ(lantern->getXVelocity(), 0);
    // Halted, a turning marker does not turn it.
    onMarker(619);
    place(hero, lantern->getX(), 160);
    step(5);
    EXPECT_EQ(direction(), "Right");
    place(lantern, 400, 60);
    hero->setX(400);
    ASSERT_TRUE(stepUntil([&] { return isTrue(attribute(lantern, BEHAVIOUR, "alive?")); }, 250));
    step(2);
    EXPECT_GT(lantern->getXVelocity(), 0); // on in the same direction
    EXPECT_EQ(direction(), "Right");
}

TEST_F(Dodabura, APlayerLeftBehindIsLostBelowIt)
{
    struct Case {
        const char* name;
        double dx, dy; // of her from the lantern
        bool lost;
    };
    for (const Case& c : {Case{"just near enough left", -259, 0, false}, Case{"too far left", -300, 0, true},
                          Case{"too far right", 300, 0, true}, Case{"too far below", 0, 230, true},
                          Case{"exactly 200 below", 0, 200, false}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        set("_Direction", "Stop");
        place(lantern, 600, 0);
        place(hero, 600 + lantern->getWidth() / 2 - hero->getWidth() / 2 + c.dx, c.dy);
        hero->disableBehavior("Die In Pit");
        holdView(600, 100);
        // Her centre c.dx from the lantern's centre; her top c.dy below its top.
        step();
        EXPECT_EQ(lantern->getAnimation() == "Check", c.lost);
        if (!c.lost) continue;
        EXPECT_EQ(direction(), "Stop");
        EXPECT_FALSE(isTrue(attribute(lantern, BEHAVIOUR, "alive?")));
        EXPECT_NEAR(hero->getX(), lantern->getX(), 1);
        EXPECT_NEAR(hero->getY(), lantern->getY() + 5000, 2);
    }
}

TEST_F(Dodabura, OffScreenOrWithItsTestsOffItNeverLosesHer)
{
    hero->disableBehavior("Die In Pit");
    holdView(200, 110);
    place(lantern, 1300, 60); // off screen
    step(5);
    EXPECT_NE(lantern->getAnimation(), "Check");
    EXPECT_LT(hero->getY(), 1000);
    set("_Left", false);
    set("_Right", false);
    set("_Beneath", false);
    place(lantern, 300, 0);
    place(hero, 40, 160);
    step(5);
    EXPECT_NE(lantern->getAnimation(), "Check");
    EXPECT_GT(lantern->getXVelocity(), 0);
}

} // namespace game_test
