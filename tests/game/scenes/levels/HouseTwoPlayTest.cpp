// House 02 played with the controls alone: from the map's House 02 Main door
// through five floor doors to the last floor, out by its exit into the goal
// room, onto the goal, and back to the map, which records "House 02 Beat"
// and saves it. The same through House 02 Main ALT, whose exit leaves the
// player where "Player X" says. Each floor's obstacle stops her until she
// jumps it.

#include <cmath>
#include <fstream>
#include <string>

#include "../../ProgramRun.h"
#include "LevelFixture.h"
#include "engine/Engine.h"
#include "engine/models/Region.h"

using brisane::Actor;
using brisane::Script;

namespace game_test {

namespace {

constexpr int MAP = 24, GOAL = 26;

class HouseTwoPlay : public LevelFixture {
protected:
    bool savedFlag(const char* flag) { return readSave(saveFolder()).count("Game List", flag) > 0; }
    bool holds(const char* flag)
    {
        const auto l = game("Game List");
        if (!l.isArray()) return false;
        for (const auto& v : *l.asArray())
            if (v.toString() == flag) return true;
        return false;
    }
    bool in(int region)
    {
        return !loads.empty() && Script::isInRegion(actor(13), fw::Conv<std::shared_ptr<brisane::Region>>::to(
                                                                   Script::getRegion(region)));
    }
    // Walks the house's player (13) through the door `region`, on `control`,
    // jumping whatever stops her on the way (the floor's box, wall or kappa),
    // and waits for her arrival on the next floor (or the goal room).
    void through(const char* control, int region)
    {
        const int floorY = int(actor(13)->getY());
        const double sign = std::string(control) == "right" ? 1 : -1;
        double furthest = sign * actor(13)->getX();
        int stopped = 0;
        press(control);
        bool taken = false;
        for (int frame = 0; frame < 900 && !taken; ++frame) {
            step(1);
            taken = actor(13)->getY() >= 3440;
            const double along = sign * actor(13)->getX();
            if (along > furthest + 0.5) {
                furthest = along;
                stopped = 0;
            } else if (++stopped == 10) {
                press("action1");
                step(30);
                release("action1");
                stopped = 0;
            }
        }
        ASSERT_TRUE(taken) << "door " << region << " never taken";
        release(control);
        if (region >= 22) return;
        ASSERT_TRUE(stepUntil([&] { return actor(13)->getY() < 3400; }, 600)) << "no arrival from door " << region;
        step(30);
        EXPECT_NE(int(actor(13)->getY()), floorY);
    }
    // In the goal room: walk to the goal and wait for the map.
    void toTheGoalAndTheMap()
    {
        ASSERT_TRUE(stepUntil([&] { return loads.back().sceneID == GOAL; }, 600));
        step(160); // the room's fade-in
        const auto hero = player();
        ASSERT_TRUE(hero);
        const auto goal = actor(5);
        const char* way = hero->getX() < goal->getX() ? "right" : "left";
        press(way);
        ASSERT_TRUE(stepUntil([&] { return loads.back().sceneID == MAP; }, 1500))
            << "the goal never led to the map: the player at " << hero->getX() << "," << hero->getY() << " the goal at "
            << goal->getX() << "," << goal->getY() << " " << goal->getWidth() << "x" << goal->getHeight()
            << (hero->isBehaviorEnabled("Walking") ? " walking" : " not walking") << " players " << liveOfType(0);
        release(way);
        step(200);
    }
};

} // namespace

TEST_F(HouseTwoPlay, TheMainHouseIsPlayedToItsGoalAndTheMapSavesTheFlag)
{
    // The house from the top floor: right to the third floor, right, right,
    // right, left to the last floor, then its right-hand exit.
    start(25, {{"Game List", list({"Forest 02 Beat"})}, {"Previous Scene", "House 02"}});
    step(20);
    for (auto [control, region] : {std::pair{"right", 0}, {"right", 5}, {"right", 11}, {"right", 17}, {"left", 20}})
        through(control, region);
    EXPECT_NEAR(actor(13)->getY(), 3310, 40) << "on the last floor";
    through("right", 23);
    toTheGoalAndTheMap();
    EXPECT_TRUE(holds("House 02 Beat"));
    EXPECT_TRUE(savedFlag("House 02 Beat"));
    EXPECT_EQ(game("Cutscene").toString(), "Blank");
    complaintsFree();
}

TEST_F(HouseTwoPlay, TheAltHouseLeavesThePlayerAtItsExitsPlace)
{
    start(27, {{"Game List", list({"Forest 02 Beat"})}, {"Previous Scene", "House 02"}});
    step(20);
    for (auto [control, region] : {std::pair{"right", 0}, {"right", 5}, {"right", 11}, {"right", 17}, {"left", 20}})
        through(control, region);
    through("left", 22);
    ASSERT_TRUE(stepUntil([&] { return loads.back().sceneID == GOAL; }, 600));
    step(2);
    EXPECT_EQ(int(player()->getX()), 520);
    toTheGoalAndTheMap();
    EXPECT_TRUE(holds("House 02 Beat"));
    EXPECT_TRUE(savedFlag("House 02 Beat"));
}

} // namespace game_test
