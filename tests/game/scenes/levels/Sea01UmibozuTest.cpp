// Sea01's Umibozu, in the harness: once the player has ridden it up out of
// the sea it wades back and forth between its two turn markers, turning at
// each and never reaching the shore or the cliff that bound its stretch of
// sea; a rider who waits for it to come to the cliff's end still jumps up
// onto the cliff. (The level's replay rides it by controls.)

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "LevelFixture.h"

using brisane::Actor;

namespace game_test {

namespace {

constexpr int SEA_01 = 4, UMIBOZU = 1045, CEILING_MARKER = 1046, TURN_MARKER_TYPE = 123;
constexpr double SHORE_EDGE = 1312, CLIFF_FACE = 1472, CLIFF_TOP = 192; // the sea between them
constexpr double CELL = 32;

class Sea01Umibozu : public LevelFixture {
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        start(SEA_01);
        umibozu = actor(UMIBOZU);
        ASSERT_TRUE(umibozu);
        // Its own markers: those by its stretch of sea (the beach's kappas and yokai pace between others).
        for (const auto& a : engine().allActors.values())
            if (a && a->typeID == TURN_MARKER_TYPE && a->ID != CEILING_MARKER && a->getX() > SHORE_EDGE - CELL &&
                a->getX() < CLIFF_FACE + CELL)
                markers.push_back(a);
        std::sort(markers.begin(), markers.end(), [](auto& a, auto& b) { return a->getX() < b->getX(); });
        ASSERT_EQ(markers.size(), 2u) << "a turn marker on either side of it";
    }
    // Stands her on its deck and lets it rise to its ceiling.
    void rideItUp()
    {
        const auto p = player();
        p->setX(1250); // on the shore, so that the sea is in view
        p->setY(278);
        step(200);
        p->setX(umibozu->getX() + 16);
        p->setY(umibozu->getY() - 60);
        p->setXVelocity(0);
        p->setYVelocity(0);
        ASSERT_TRUE(stepUntil([&] { return isTrue(attribute(umibozu, "UmiBozu movement", "Activated")); }, 1500));
    }
    std::shared_ptr<Actor> umibozu;
    std::vector<std::shared_ptr<Actor>> markers; // left, right
};

} // namespace

TEST_F(Sea01Umibozu, WadesBetweenItsMarkersWithinItsStretchOfSea)
{
    const auto left = markers[0], right = markers[1];
    EXPECT_GE(left->getX(), SHORE_EDGE);
    EXPECT_LE(right->getX() + right->getWidth(), CLIFF_FACE);
    EXPECT_LT(left->getX() + left->getWidth(), umibozu->getX());
    EXPECT_GT(right->getX(), umibozu->getX() + umibozu->getWidth());

    rideItUp();
    const double held = umibozu->getY();
    double lowest = umibozu->getX(), highest = umibozu->getX();
    std::vector<std::string> turns;
    std::string shown = umibozu->getAnimation();
    for (int i = 0; i < 2000; ++i) { // the walk there and back takes about 7 s
        step();
        lowest = std::min(lowest, umibozu->getX());
        highest = std::max(highest, umibozu->getX());
        ASSERT_NEAR(umibozu->getY(), held, 1) << "at step " << i;
        if (umibozu->getAnimation() == shown) continue;
        shown = umibozu->getAnimation();
        // A turn stops it against a marker: "Turn Left" at the right one, "Turn Right" at the left one.
        if (shown == "Turn Left") {
            EXPECT_NEAR(umibozu->getX() + umibozu->getWidth(), right->getX(), 3) << "at step " << i;
            turns.push_back(shown);
        }
        if (shown == "Turn Right") {
            EXPECT_NEAR(umibozu->getX(), left->getX() + left->getWidth(), 3) << "at step " << i;
            turns.push_back(shown);
        }
    }
    EXPECT_THAT(std::set<std::string>(turns.begin(), turns.end()), testing::ElementsAre("Turn Left", "Turn Right"))
        << "it never turned at both markers";
    EXPECT_GE(turns.size(), 3u) << "it stopped pacing";
    // The whole stretch between the markers, and no further.
    EXPECT_NEAR(lowest, left->getX() + left->getWidth(), 3);
    EXPECT_NEAR(highest + umibozu->getWidth(), right->getX(), 3);
    // Its rider went along, on the deck.
    EXPECT_NEAR(player()->getY() + player()->getHeight(), held, 3);
    EXPECT_NEAR(player()->getX(), umibozu->getX() + 16, 20);
    complaintsFree();
}

TEST_F(Sea01Umibozu, FromItsTurnByTheCliffAJumpReachesTheCliffTop)
{
    rideItUp();
    ASSERT_TRUE(stepUntil([&] { return umibozu->getAnimation() == "Turn Left"; }, 500)) << "it never reached the right marker";
    const auto p = player();
    press("right");
    step(10);
    press("action1");
    step(30);
    release("action1");
    ASSERT_TRUE(stepUntil([&] { return isTrue(value(p, "On Ground?")) && p->getX() > CLIFF_FACE; }, 300))
        << "she is at " << p->getX() << "," << p->getY();
    EXPECT_NEAR(p->getY() + p->getHeight(), CLIFF_TOP, 2);
    release("right");
    complaintsFree();
}

} // namespace game_test
