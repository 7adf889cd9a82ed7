// House Dungeon 01 played with the controls alone: from the bottom floor up
// the stairs, floor by floor, to the top floor's band where the ceiling
// drops; the foot fought on its buckets until the third bandage is gone; the
// defeat's drop to the bottom floor, and out by the map exit. The test reads
// where things are to choose its keys and never moves an actor.

#include "LevelFixture.h"

using brisane::Actor;
using brisane::Script;

namespace game_test {

namespace {

constexpr int SCENE = 87, PLAYER = 43, MAP = 24;

class DungeonPlay : public LevelFixture {
protected:
    std::shared_ptr<Actor> hero;

    double heroX() { return hero->getX() + hero->getWidth() / 2; }
    double feet() { return hero->getY() + hero->getHeight(); }
    bool onGround() { return isTrue(value(hero, "On Ground?")); }
    std::string where() { return std::to_string(int(hero->getX())) + "," + std::to_string(int(hero->getY())); }

    bool hold(const char* control, const std::function<bool()>& done, int limit = 600)
    {
        press(control);
        const bool ok = stepUntil(done, limit);
        release(control);
        step();
        return ok;
    }
    // Walks until her centre is within a few pixels of x (a second, shorter
    // walk takes back an overshoot).
    bool walkTo(double x, int limit = 1500)
    {
        bool ok = true;
        for (int tries = 0; tries < 4 && std::abs(heroX() - x) >= 6; ++tries) {
            const bool right = heroX() < x;
            const double lead = tries == 0 ? 16 : 2;
            ok = hold(right ? "right" : "left", [&] { return right ? heroX() >= x - lead : heroX() <= x + lead; },
                      limit) && ok;
            stepUntil([&] { return std::abs(hero->getXVelocity()) < 0.5; }, 60);
        }
        return ok && std::abs(heroX() - x) < 12;
    }
    // Jumps onto the ledge `ledge` above and beside her: from the edge of
    // the ground nearest to it, straight up, and over it once her feet are
    // higher than its top.
    // With `from`, she jumps from that x instead (up through a gap, onto
    // the floor beside it).
    bool jumpOnto(int ledge, double from = -1)
    {
        const auto l = actor(ledge);
        const double left = l->getX(), right = l->getX() + l->getWidth(), top = l->getY();
        const bool toTheRight = (from < 0 ? heroX() : from) < left;
        walkTo(from >= 0 ? from : toTheRight ? left - 24 : right + 24);
        stepUntil([&] { return onGround(); }, 200);
        press("action1");
        std::string trail;
        const char* way = toTheRight ? "right" : "left";
        if (from >= 0) press(way); // along the gap's edge, over it once clear
        const bool up = stepUntil([&] { trail += std::to_string(int(feet())) + " "; return feet() < top - 2; }, 100);
        if (!up) ADD_FAILURE() << trail;
        press(way);
        stepUntil([&] { return toTheRight ? hero->getX() > left + 4 : hero->getX() + hero->getWidth() < right - 4; }, 100);
        release(way);
        const bool landed = stepUntil([&] { return onGround(); }, 200);
        release("action1");
        step(5);
        return up && landed && std::abs(feet() - top) < 3;
    }
};

} // namespace

TEST_F(DungeonPlay, IsClimbedToItsBossAndClearedByTheControls)
{
    start(SCENE);
    hero = actor(PLAYER);
    ASSERT_TRUE(hero);
    // Each flight: its first step jumped onto from beside the wall, four
    // more, then up through the gap onto the floor above.
    const auto flight = [&](std::initializer_list<int> steps, double first, int floor, double last) {
        bool firstStep = true;
        for (int s : steps) {
            EXPECT_TRUE(jumpOnto(s, firstStep ? first : -1)) << s << " from " << where();
            firstStep = false;
        }
        EXPECT_TRUE(jumpOnto(floor, last)) << "the floor above, from " << where();
    };
    flight({5100, 5101, 5102, 5103, 5104}, 20, 5081, 412);
    ASSERT_LT(feet(), 1281) << "on floor 4";
    flight({5074, 5075, 5076, 5077, 5078}, 2982, 5067, 2592);
    ASSERT_LT(feet(), 921) << "on floor 3";
    flight({5048, 5049, 5050, 5051, 5052}, 20, 5029, 412);
    ASSERT_LT(feet(), 561) << "on floor 2";
    flight({5022, 5023, 5024, 5025, 5026}, 2982, 5016, 2632);
    ASSERT_LT(feet(), 201) << "on the top floor";

    // Right along the top floor into the band: the ceiling drops, and she is
    // put in the foot's room.
    press("right");
    ASSERT_TRUE(stepUntil([&] { return !hero->isBehaviorEnabled("Walking"); }, 1500)) << "no cutscene at " << where();
    release("right");
    ASSERT_TRUE(stepUntil([&] { return hero->isBehaviorEnabled("Walking"); }, 1500)) << "the cutscene never ends";
    EXPECT_NEAR(hero->getX(), 1200, 2);
    step(20);

    // The foot: wait beside a bucket; when it winds up, run out from under
    // it, so that it comes down on the bucket alone and the splash washes a
    // bandage off.
    const auto foot = actor(640);
    const std::shared_ptr<Actor> buckets[] = {actor(5145), actor(5146)};
    const auto footCentre = [&] { return foot->getX() + foot->getWidth() / 2; };
    const auto washed = [&] {
        int n = 0;
        for (int b : {654, 655, 656}) {
            const auto bandage = actor(b);
            n += !bandage || !bandage->isAlive() || bandage->getY() > 260;
        }
        return n;
    };
    for (int round = 0; round < 12 && washed() < 3; ++round) {
        SCOPED_TRACE(round);
        // Not while a stomp is on its way down.
        ASSERT_TRUE(stepUntil([&] { return foot->getAnimation() == "Idle" && foot->getY() < -60; }, 400));
        std::shared_ptr<Actor> bucket;
        for (const auto& b : buckets)
            if (!bucket || std::abs(b->getX() - heroX()) < std::abs(bucket->getX() - heroX())) bucket = b;
        stepUntil([&] { return std::abs(bucket->getYVelocity()) < 0.1 && bucket->getY() > 100; }, 300);
        const bool fromTheLeft = heroX() < bucket->getX();
        const double beside = fromTheLeft ? bucket->getX() - 24 : bucket->getX() + bucket->getWidth() + 24;
        walkTo(beside);
        // The slow shadow brings the foot over her; a stomp that comes down
        // elsewhere first is let pass.
        ASSERT_TRUE(stepUntil([&] { return foot->getAnimation() == "Hit" && std::abs(footCentre() - heroX()) < 46; },
                              2500))
            << "no stomp over her; the foot " << foot->getAnimation() << " at " << footCentre() << ", her at "
            << where();
        press("action2");
        hold(fromTheLeft ? "left" : "right", [&] {
            return fromTheLeft ? hero->getX() + hero->getWidth() < footCentre() - 80 : hero->getX() > footCentre() + 80;
        }, 150);
        release("action2");
        stepUntil([&] { return foot->getY() >= 0 || hero->getAnimation() == "Death"; }, 300);
        ASSERT_NE(hero->getAnimation(), "Death") << "crushed: foot " << footCentre() << "," << foot->getY() << ", her "
                                                 << where() << " buckets " << buckets[0]->getX() << ","
                                                 << buckets[0]->getY() << " " << buckets[1]->getX() << ","
                                                 << buckets[1]->getY() << " round " << round << " beside " << beside
                                                 << (fromTheLeft ? " from the left" : " from the right");
        step(60);
    }
    ASSERT_EQ(washed(), 3) << "the splashes wash the bandages off";
    ASSERT_TRUE(stepUntil([&] { return Script::asNumber(sceneField(SCENE, "_Stage")) < 1; }, 400))
        << "the washed bandages never count";
    EXPECT_TRUE(isTrue(sceneField(SCENE, "_BossDefeated")));
    // The defeat drops her to the bottom floor; right to the map exit.
    ASSERT_TRUE(stepUntil([&] { return feet() > 1600; }, 300)) << "still at " << where();
    step(20);
    press("right");
    ASSERT_TRUE(stepUntil([&] { return !switches.empty() && switches.back().sceneID == MAP; }, 1500))
        << "no way out from " << where();
    release("right");
    ASSERT_TRUE(stepUntil([&] { return loads.back().sceneID == MAP; }, 600));
    complaintsFree();
}

} // namespace game_test
