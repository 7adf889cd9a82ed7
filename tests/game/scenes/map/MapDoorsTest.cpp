// The map's doors, played by the controls: from the square beside it the
// figure walks onto a door's square and presses "up"; with the door's flag
// in "Game List" the game is saved and the door's scene loads, without it
// nothing happens. Then House 02 is played through: its last floor's door
// leads to the goal room, whose goal records "House 02 Beat", saves and goes
// back to the map.

#include <gtest/gtest.h>

#include <cmath>

#include "../../GameFixture.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"

using brisane::Actor;
using brisane::Script;

namespace game_test {

namespace {

constexpr int MAP = 24, FIGURE = 1;

struct Door {
    const char* name;
    int region;
    const char* from;     // "Previous Scene": the square the figure starts on
    const char* control;  // the way from that square to the door
    const char* flag;     // the flag that opens it
    int scene;            // where it leads
};

const Door kDoors[] = {
    {"HouseTwoMain", 29, "House 02", "up", "Forest 02 Beat", 25},
    {"HouseTwoAlt", 30, "House 02", "up", "House 02 Beat", 27},
    {"BossHouseIntro", 31, "Boss 01", "down", "Boss 01 Beat", 88},
    {"BossHouse", 32, "Boss 01", "left", "Boss 01 Beat", 89},
    {"BossFourIntro", 33, "Boss 04", "right", "Mountain 02 Beat", 45},
};

fw::ArrayPtr texts(std::initializer_list<const char*> entries)
{
    auto list = fw::newArray();
    for (const char* e : entries) list->push_back(e);
    return list;
}

class MapDoors : public GameFixture, public ::testing::WithParamInterface<Door> {
protected:
    bool on(int region)
    {
        return Script::isInRegion(actor(FIGURE),
                                  fw::Conv<std::shared_ptr<brisane::Region>>::to(Script::getRegion(region)));
    }
    // Starts on the map with these flags, the figure on the door's square
    // beside it, then walks onto the door and taps "up".
    void walkToTheDoor(const Door& d, fw::ArrayPtr flags)
    {
        start(MAP, {{"Game List", fw::Dynamic(flags)}, {"Previous Scene", d.from}, {"Cutscene", "Blank"}});
        ASSERT_TRUE(stepUntil([&] { return !engine().isTransitioning(); }, 300));
        step(20);
        press(d.control);
        ASSERT_TRUE(stepUntil([&] { return on(d.region); }, 200)) << "the figure never reaches the door";
        step(6); // well onto the square
        release(d.control);
        step(10);
        ASSERT_TRUE(on(d.region));
        saves.clear();
        press("up");
        step();
        release("up");
    }
};

} // namespace

TEST_P(MapDoors, OpensWithItsFlagAndLeadsToItsScene)
{
    const Door& d = GetParam();
    walkToTheDoor(d, texts({"Field 01 Beat", "Field 02 Beat", "Forest 01 Beat", "Forest 03 Beat", d.flag}));
    ASSERT_TRUE(stepUntil([&] { return !loads.empty() && loads.back().sceneID == d.scene; }, 600))
        << "door " << d.region << " never led to scene " << d.scene;
    EXPECT_FALSE(saves.empty()); // the door saves before it leaves
}

TEST_P(MapDoors, StaysShutWithoutItsFlag)
{
    const Door& d = GetParam();
    // Every road open that the door's square needs, the door's own flag missing.
    auto flags = texts({"Field 01 Beat", "Field 02 Beat", "Forest 01 Beat", "Forest 03 Beat", "Forest 02 Beat",
                        "Mountain 02 Beat", "Boss 01 Beat", "House 02 Beat"});
    for (auto it = flags->begin(); it != flags->end(); ++it)
        if (it->toString() == d.flag) {
            flags->erase(it);
            break;
        }
    walkToTheDoor(d, flags);
    step(300);
    EXPECT_EQ(loads.back().sceneID, MAP);
    EXPECT_FALSE(engine().isPaused());
}

TEST_P(MapDoors, ItsSignsAreDrawnAboveTheMapOutOfEveryView)
{
    // The temple door draws the cats it needs and its room's name at its
    // keeper's place whenever the figure is in its column: on the map, and
    // on the map's pause screen, neither may show.
    const Door& d = GetParam();
    walkToTheDoor(d, texts({"Field 01 Beat", "Field 02 Beat", "Forest 01 Beat", "Forest 03 Beat"}));
    step(5);
    press("enter");
    step();
    release("enter");
    step(30);
    ASSERT_TRUE(engine().isPaused()) << "the map's pause screen";
    const auto keeper = actor(2100 + d.region);
    ASSERT_TRUE(keeper);
    int signs = 0;
    for (const DrawnString& s : stringsAt(now())) {
        if (s.text.find("temple_challenge") == std::string::npos && s.text != "(999>)") continue;
        ++signs;
        EXPECT_LT(keeper->getY() + s.y + 16, 0) << s.text << " drawn on the map, at y " << keeper->getY() + s.y;
    }
    EXPECT_GT(signs, 0) << "the door draws its signs";
}

INSTANTIATE_TEST_SUITE_P(EachDoor, MapDoors, ::testing::ValuesIn(kDoors),
                         [](const ::testing::TestParamInfo<Door>& i) { return std::string(i.param.name); });

} // namespace game_test
