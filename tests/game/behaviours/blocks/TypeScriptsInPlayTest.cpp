// Actor-type scripts on their own types, in scenes of the game: the cursed
// lantern (2393) and the walking coins (2397, 2399) that the pause menu with
// items puts on the Dance Floor (108), the washer (733) that a trap of
// Field 02 (12) leaves, the house overlay (801) of House Dungeon 01 (87)
// and House 02 Main ALT (27), and the touch button (271) of Temple Room 01
// (66).

#include "../progress/ProgressScenes.h"
#include "engine/behavior/Script.h"
#include "engine/models/Region.h"

using brisane::Actor;
using brisane::Script;

namespace game_test {

namespace {
constexpr int DANCE_FLOOR = 108, FIELD_02 = 12, HOUSE_DUNGEON = 87, HOUSE_ALT = 27, TEMPLE_ROOM_01 = 66;
constexpr int CURSED_LANTERN = 2393, CURSED_COIN = 2397, CURSED_BIG_COIN = 2399, WASHER = 733, HOUSE_OVERLAY = 801;
constexpr int SPEECH_FONT = 1650, LIGHT = 2;
constexpr double OVER_Y = -30, UNDER_Y = 40;
const std::string GREATEST = " (i_am_the_greatest_lantern_the>world_has_ever_known)";
const std::string BASK = " (bask_in_my_light_and_my_glory)";
const std::string TAUNT = "(you_think_you>can_pause_me?)";
} // namespace

class TypeScriptsInPlay : public ProgressScene {
protected:
    // What the speech font drew in the last step at height y ("" for nothing).
    std::string spoken(double y) const
    {
        for (const DrawnString& s : stringsAt(now()))
            if (s.fontID == SPEECH_FONT && s.y == y) return s.text;
        return "";
    }
    // Opens the pause menu with items, moves its selector by `moves` slots
    // ("left" or "right") and uses the item there.
    void useItem(const std::string& direction, int moves)
    {
        tap("enter");
        for (int i = 0; i < moves; ++i) tap(direction);
        step(); // the item row becomes the active one
        tap("action1");
    }
    void moveInto(const std::shared_ptr<Actor>& a, int regionID)
    {
        const auto r = Script::getRegion(regionID);
        ASSERT_TRUE(r) << "region " << regionID;
        a->setX(r->getX() + r->getWidth() / 2 - a->getWidth() / 2);
        a->setY(r->getY() + r->getHeight() / 2 - a->getHeight() / 2);
        a->setXVelocity(0);
        a->setYVelocity(0);
    }
};

TEST_F(TypeScriptsInPlay, TheCursedLanternBoastsOnTheDanceFloorAndTauntsThroughAPause)
{
    start(DANCE_FLOOR, {{"Item List", texts({"Cursed Lantern"})}, {"Level Specific List", texts({})}});
    const auto hero = player();
    const double x = hero->getX(), y = hero->getY();
    useItem("right", 1);
    ASSERT_FALSE(paused()) << "using the lantern closes the menu";
    const auto lanterns = liveOfType(CURSED_LANTERN);
    ASSERT_EQ(lanterns.size(), 1u);
    const int created = now();
    EXPECT_EQ(lanterns[0]->getX(), x);
    EXPECT_EQ(lanterns[0]->getY(), y - 40);
    EXPECT_EQ(list("Level Specific List"), std::vector<std::string>{"Cursed Lantern Used"});
    EXPECT_TRUE(list("Item List").empty());
    step();
    EXPECT_EQ(spoken(OVER_Y), GREATEST);
    EXPECT_EQ(spoken(UNDER_Y), " ");
    EXPECT_EQ(actor(LIGHT)->getAnimation(), "Light") << "the dance floor's light comes on for the lantern";

    ASSERT_TRUE(stepUntil([&] { return spoken(UNDER_Y) == BASK; }, 200));
    EXPECT_EQ((now() - created) * STEP_MS, 1800);

    tap("enter");
    ASSERT_TRUE(paused());
    step();
    EXPECT_EQ(spoken(OVER_Y), TAUNT) << "while the game stands still";
    EXPECT_EQ(spoken(UNDER_Y), "");
    tap("enter");
    EXPECT_FALSE(paused());
    step();
    EXPECT_NE(spoken(OVER_Y), TAUNT);
}

TEST_F(TypeScriptsInPlay, TheCursedCoinsWalkOffAndCountOnceCaught)
{
    start(DANCE_FLOOR, {{"Item List", texts({"Cursed Coin", "Cursed Big Coin"})}, {"Coin", 0}});
    const auto hero = player();
    struct Case {
        int type, moves; // the slot: moves to the left of the selector's home
    };
    for (const Case& c : {Case{CURSED_COIN, 1}, Case{CURSED_BIG_COIN, 2}}) {
        SCOPED_TRACE(c.type);
        const double heroX = hero->getX();
        const double coins = engine().getGameAttribute("Coin").asFloat();
        useItem("left", c.moves);
        const auto made = liveOfType(c.type);
        ASSERT_EQ(made.size(), 1u);
        const auto coin = made[0];
        const double from = coin->getX();
        EXPECT_EQ(from, heroX + 40);
        step(10);
        EXPECT_EQ(coin->getAnimation(), "Walk Left");
        EXPECT_EQ(coin->getXVelocity(), 12) << "\"Walk Left\" carries it towards larger x";
        EXPECT_GT(coin->getX(), from);

        // Caught, it counts and flies off, no longer falling.
        hero->setX(coin->getX() + coin->getWidth() - 2);
        hero->setY(coin->getY() + coin->getHeight() - hero->getHeight());
        ASSERT_TRUE(stepUntil([&] { return coin->getAnimation() == "Collected"; }, 20));
        step();
        EXPECT_EQ(engine().getGameAttribute("Coin").asFloat(), coins + 1);
        EXPECT_TRUE(coin->ignoreGravity);
        hero->setX(60);
        step(30);
    }
    EXPECT_TRUE(list("Item List").empty());
}

TEST_F(TypeScriptsInPlay, TheWasherAFieldTrapLeavesIsGoneASecondLater)
{
    start(FIELD_02);
    moveInto(player(), 2);
    step();
    const auto washers = liveOfType(WASHER);
    ASSERT_EQ(washers.size(), 1u);
    const auto washer = washers[0];
    const int left = now();
    ASSERT_TRUE(stepUntil([&] { return !washer->isAlive(); }, 200));
    EXPECT_EQ((now() - left) * STEP_MS, 1000);
    EXPECT_TRUE(liveOfType(WASHER).empty());
}

TEST_F(TypeScriptsInPlay, TheHouseOverlayRestsOnTheScreenAtItsLastFrame)
{
    for (int scene : {HOUSE_DUNGEON, HOUSE_ALT}) {
        SCOPED_TRACE(scene);
        start(scene);
        const auto overlays = liveOfType(HOUSE_OVERLAY);
        ASSERT_EQ(overlays.size(), 1u);
        const auto overlay = overlays[0];
        EXPECT_TRUE(overlay->isAnchoredToScreen());
        EXPECT_TRUE(overlay->isHUD);
        EXPECT_EQ(overlay->getCurrentFrame(), 22) << "clear until a passage plays it";
        // The camera moves with the player; the overlay keeps its place on the screen.
        const double x = overlay->getX(), y = overlay->getY();
        player()->setX(player()->getX() + 300);
        step(20);
        EXPECT_EQ(overlay->getX(), x);
        EXPECT_EQ(overlay->getY(), y);
        TearDown();
        SetUp();
    }
}

// Without touch the on-screen buttons, of type 271 and with the button
// behaviour, leave the scene as it starts, and the player walks on the keys.
TEST_F(TypeScriptsInPlay, TheTouchButtonsLeaveAtOnceWhereThereIsNoTouch)
{
    start(TEMPLE_ROOM_01);
    for (int type : {271, 3272}) { // the second carries the button behaviour
        const auto resting = engine().getRecycledActorsOfType(Script::getActorType(type));
        ASSERT_TRUE(resting) << type;
        EXPECT_EQ(resting->size(), 1u) << type << " placed and gone to its pool";
        EXPECT_TRUE(liveOfType(type).empty()) << type;
    }
    for (int id : {4800, 4801}) EXPECT_FALSE(actor(id)) << id << " is in play";
    const auto hero = player();
    const double x = hero->getX();
    press("right");
    step(30);
    EXPECT_GT(hero->getX(), x);
}

} // namespace game_test
