// The Dorotabo (Design_313_313_DorotaboMovement) in bay E of the creature
// test area: its walk, sink and rise cycle switching at frame 11, the turn
// markers and the push on a player standing on it.

#include "FighterCreatures.h"

namespace game_test {

namespace {

constexpr const char* BEHAVIOUR = "Dorotabo Movement";
constexpr double WALKING_SPEED = 6; // the test Dorotabo's data
constexpr int MARKER_TYPE = 123, LEFT_MARKER = 61;

class Dorotabo : public FighterCreatures {
protected:
    std::shared_ptr<brisane::Actor> doro;

    void meet()
    {
        play();
        doro = actor(DOROTABO);
        ASSERT_TRUE(doro);
        visit(1880);
    }
    bool facingLeft() { return is(attribute(doro, BEHAVIOUR, "FacingLeft?")); }
    // Steps until the animation changes; the frame index it had in its last step.
    int lastFrameOf(const std::string& animation)
    {
        int last = -1;
        EXPECT_TRUE(stepUntil([&] {
            if (doro->getAnimation() != animation) return true;
            EXPECT_NEAR(doro->getXVelocity(), 0, 1e-3) << animation << " stands still";
            last = doro->getCurrentFrame();
            return false;
        }, 300)) << animation;
        return last;
    }
};

} // namespace

TEST_F(Dorotabo, ItSinksAtAMarkerRisesFacingTheOtherWayAndWalksOffSwitchingAtFrameEleven)
{
    meet();
    EXPECT_EQ(attribute(doro, BEHAVIOUR, "StartX").toFloat(), 1800);
    EXPECT_EQ(doro->getAnimation(), "Walk Left");
    EXPECT_NEAR(doro->getXVelocity(), -WALKING_SPEED, 1e-3);
    ASSERT_TRUE(stepUntil([&] { return doro->getAnimation() == "Sink Left"; }, 400)) << "never reaches the marker";
    EXPECT_NEAR(doro->getX(), actor(LEFT_MARKER)->getX() + 8, 2) << "against the marker";
    EXPECT_FALSE(facingLeft());
    const int sunk = lastFrameOf("Sink Left");
    EXPECT_EQ(doro->getAnimation(), "Rise Right");
    const int risen = lastFrameOf("Rise Right");
    EXPECT_EQ(doro->getAnimation(), "Walk Right");
    EXPECT_NEAR(doro->getXVelocity(), WALKING_SPEED, 1e-3);
    // The switch happens in the step that shows frame index 11: the last
    // step seen in the animation showed frame 10 or 11, never a later one.
    EXPECT_GE(sunk, 10);
    EXPECT_LE(sunk, 11);
    EXPECT_GE(risen, 10);
    EXPECT_LE(risen, 11);
}

TEST_F(Dorotabo, AMarkerTurnsItOnlyOnTheSideItFaces)
{
    meet();
    const auto marker = make(MARKER_TYPE, 1700, 60);
    struct Case {
        Sides sides;
        bool facingLeftBefore;
        bool facingLeftAfter;
        const char* animation; // nullptr: unchanged
    } cases[] = {
        {{.right = true}, false, true, "Sink Right"},
        {{.right = true}, true, true, nullptr},
        {{.left = true}, true, false, "Sink Left"},
        {{.left = true}, false, false, nullptr},
        {{.left = true, .right = true}, false, false, "Sink Left"}, // turned twice
    };
    for (const Case& c : cases) {
        doro->setAnimation("Walk Left");
        doro->setValue(BEHAVIOUR, "_FacingLeft", c.facingLeftBefore);
        touch(doro, marker, c.sides);
        EXPECT_EQ(facingLeft(), c.facingLeftAfter);
        EXPECT_EQ(doro->getAnimation(), c.animation ? c.animation : "Walk Left");
    }
    doro->setValue(BEHAVIOUR, "_FacingLeft", false);
    touch(doro, actor(8), {.right = true}); // a wall is no marker
    EXPECT_FALSE(facingLeft());
}

TEST_F(Dorotabo, ItPushesARiderDownOnEveryContact)
{
    meet();
    for (int i = 0; i < 3; ++i) {
        still(hero);
        touch(doro, hero, {.top = true, .otherBottom = true});
        expectKick(hero, 90, 5);
    }
    still(hero);
    touch(doro, hero, {.top = true}); // not standing on it
    touch(doro, hero, {.left = true, .otherBottom = true});
    expectKick(hero, 0, 0);
}

} // namespace game_test
