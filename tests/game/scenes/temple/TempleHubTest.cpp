// The temple's hub scenes played in the harness: the hallway (the save
// reloaded with the coin totals and the last door kept, the player placed
// at that door, beaten rooms' markers, door signs, titles and prices, the
// layer switch, the waiting character, the walk to the first door and its
// opening by the cats), the entrance (placement, greeting,
// both ways out) and the golden-cat rooms (gift, save, reward, farewell).

#include "TempleScenes.h"

using brisane::Actor;
using brisane::Script;

namespace game_test {

namespace {

// GOLD_CAT is the room where the gift is taken, REWARD the scene it switches to, and GOLD_CAT_COPY
// the farewell room, whose exit leads to the map.
constexpr int ENTRANCE = 78, GOLD_CAT = 113, GOLD_CAT_COPY = 115, REWARD = 114;
constexpr int TITLE_FONT = 2101;
// Holds the number of the door last used: 1 to 10 and 20 name doors of the hallway, and 0 stands
// for the entrance. The tests use 99 as a number that belongs to no door.
constexpr const char* kPrevious = "Previous Temple Room Number";

// START_X is where the player stands when the last door's number matches none of the hallway's
// doors.
class Hallway : public TempleScene {
protected:
    static constexpr int PLAYER = 1, COMPANION = 645, SIGN_TYPE = 702, START_X = 100;
    // Writes the save from the entrance, then enters the hallway with
    // `memory` set on top, as the entrance's door does.
    void fromSave(const std::map<std::string, fw::Dynamic>& saved, const std::map<std::string, fw::Dynamic>& memory)
    {
        // The save is written while the `saved` values are current, and `memory` is laid over them
        // only afterwards. The two therefore differ when the hallway loads, and each attribute's
        // final value tells which of them it came from.
        start(ENTRANCE, saved);
        Script::saveGame("mySave");
        step();
        for (const auto& [name, value] : memory) engine().setGameAttribute(name, value);
        // Drops the record of the save just made, so that a test counting saves afterwards sees
        // only later ones.
        saves.clear();
        go(HALLWAY);
    }
    // Collects the animation name of each live door sign. The tests compare it with eleven equal
    // names, so the order does not matter, but a missing or extra sign fails as well as a wrong
    // picture.
    std::vector<std::string> signs()
    {
        std::vector<std::string> out;
        for (const auto& s : liveOfType(SIGN_TYPE)) out.push_back(s->getAnimation());
        return out;
    }
};

} // namespace

TEST_F(Hallway, TheReloadKeepsTheCoinTotalsAndTheLastDoorInMemory)
{
    // The totals 80 and 4 lie in the save, 120 and 9 in memory, so reading 120 and 9 means memory
    // won. The list is the reverse case: empty in memory, one flag in the save. "Coin" is 5 in
    // memory and is cleared on entry.
    fromSave({{"Total Coin", 80}, {"Coins Spent", 4}, {kPrevious, 3}, {"Game List", texts({"Temple 01 BEAT"})}},
             {{"Total Coin", 120}, {"Coins Spent", 9}, {"Coin", 5}, {kPrevious, 0}, {"Game List", texts({})}});
    EXPECT_EQ(game("Total Coin").toFloat(), 120);
    EXPECT_EQ(game("Coins Spent").toFloat(), 9);
    EXPECT_EQ(game("Coin").toFloat(), 0);
    EXPECT_EQ(count("Temple 01 BEAT"), 1) << "the rest of the progress comes from the save";
    // Actor 974 is room 1's marker, and y 5000 is where a beaten room's marker is put. Memory's
    // list was empty, so the marker can only be there if the markers are placed after the save has
    // been read back.
    EXPECT_EQ(actor(974)->getY(), 5000);
    // The entrance's 0 outlives the reload: the player keeps the start position.
    EXPECT_EQ(game(kPrevious).toFloat(), 0);
    EXPECT_EQ(actor(PLAYER)->getX(), START_X);
    EXPECT_TRUE(loopsOn(1, 1698));
    EXPECT_FALSE(paused());
}

TEST_F(Hallway, ThePlayerComesBackToTheDoorLastUsed)
{
    // Door number and the ID of the door's actor. The IDs cannot be computed from the number: they
    // jump after 4, 9 and 10 are the other way round (953, 952), and 20 stands apart.
    const std::pair<int, int> doors[] = {{1, 874}, {2, 875}, {3, 876}, {4, 877}, {5, 948}, {6, 949},
                                         {7, 950}, {8, 951}, {9, 953}, {10, 952}, {20, 987}};
    start(HALLWAY, {{kPrevious, 99}, {"Game List", texts({})}});
    EXPECT_EQ(actor(PLAYER)->getX(), START_X);
    EXPECT_EQ(game(kPrevious).toFloat(), 0) << "not a door of the hallway";
    for (const auto& [number, door] : doors) {
        engine().setGameAttribute(kPrevious, number);
        go(HALLWAY);
        // Looked up after the entry, so that the door, the player and the companion all come from
        // the same load of the scene.
        const double x = actor(door)->getX();
        EXPECT_EQ(actor(PLAYER)->getX(), x) << number;
        EXPECT_EQ(actor(COMPANION)->getX(), x) << number;
        EXPECT_EQ(game(kPrevious).toFloat(), number);
    }
}

TEST_F(Hallway, TheDoorAtThePlayerShowsItsSignTitleAndPriceUntilOpened)
{
    // "Temple Room Two" marks the door as opened, which is not the same as "Temple 02 BEAT", the
    // flag for winning the room behind it.
    start(HALLWAY, {{"Game List", texts({"Temple Room Two"})}});
    EXPECT_EQ(signs(), std::vector<std::string>(11, "Close"));

    // A challenge door's region is its room number plus 2: region 3 is room 1, region 4 room 2 and
    // region 5 room 3.
    enter(PLAYER, 3);
    EXPECT_EQ(actor(964)->getAnimation(), "Level");
    const double centre = actor(893)->getScreenX() + 80;
    const DrawnString* title = drawn("temple_challenge_01");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->fontID, TITLE_FONT);
    // The text is centred by taking half its width from the centre. The width is measured with the
    // brackets, since they are part of the string as drawn, though the lookup above leaves them
    // out.
    EXPECT_DOUBLE_EQ(title->x, centre - width(TITLE_FONT, "(temple_challenge_01)") / 2);
    EXPECT_EQ(title->y, 50);
    const DrawnString* price = drawn("(#_05>)");
    ASSERT_TRUE(price);
    EXPECT_EQ(price->fontID, SPEECH_FONT);
    EXPECT_DOUBLE_EQ(price->x, centre - width(SPEECH_FONT, "(#_05>)") / 2);
    EXPECT_EQ(price->y, 70);

    enter(PLAYER, 4); // room 2 is opened: its title alone
    EXPECT_TRUE(drawn("temple_challenge_02"));
    EXPECT_FALSE(drawn("(#_10>)"));
    EXPECT_FALSE(drawn("temple_challenge_01"));
    enter(PLAYER, 5);
    ASSERT_TRUE(drawn("(#_15>)"));
    // The height of the price depends on the door: 95 here, against 70 for room 1.
    EXPECT_EQ(drawn("(#_15>)")->y, 95);

    actor(PLAYER)->setX(START_X);
    step();
    EXPECT_EQ(signs(), std::vector<std::string>(11, "Close"));
    EXPECT_TRUE(stringsAt(now()).empty() || !drawn("temple_challenge_03"));

    // She goes back into the region before the pause, so it is the pause and not her position that
    // blanks the signs and hides the title.
    enter(PLAYER, 5);
    engine().pause();
    step();
    EXPECT_EQ(signs(), std::vector<std::string>(11, "Blank"));
    EXPECT_FALSE(drawn("temple_challenge_03"));
}

TEST_F(Hallway, TheGardenOpensOnceUnlocked)
{
    start(HALLWAY, {{"Game List", texts({})}});
    EXPECT_TRUE(actor(1000)->isAlive());
    start(HALLWAY, {{"Game List", texts({"Garden Unlocked"})}});
    // Once the garden is unlocked the actor may be gone altogether or merely dead; both pass. The
    // null test has to come first, as isAlive() needs an actor.
    EXPECT_FALSE(actor(1000) && actor(1000)->isAlive());
    const auto garden = Script::getRegion(13);
    EXPECT_EQ(garden->getX(), 260);
    EXPECT_EQ(garden->getY(), 180);
    enter(PLAYER, 13);
    EXPECT_EQ(actor(999)->getAnimation(), "Level");
    EXPECT_TRUE(drawn("temple_garden"));
    // The prices at the other doors contain "#", so finding none in the drawn strings shows that
    // the garden has a title and no price.
    for (const DrawnString& s : stringsAt(now())) EXPECT_EQ(s.text.find("#"), std::string::npos) << s.text;
}

TEST_F(Hallway, BeatenRoomsHideTheirMarkersAndTheFriendCheersAtTheEnd)
{
    start(HALLWAY, {{"Game List", texts({})}});
    const auto friendActor = actor(998);
    // 12 is half the player's width: setX places her left edge, so taking 12 off puts her centre
    // on the friend's.
    actor(PLAYER)->setX(friendActor->getXCenter() - 12);
    step();
    const char* never = "(my_friends_went_in_and_never_came<back!)";
    ASSERT_TRUE(drawn(never));
    // The line ends at a fixed point, 60 right of the friend's screen x, and grows to the left, so
    // its whole width is subtracted, not half.
    EXPECT_DOUBLE_EQ(drawn(never)->x, friendActor->getScreenX() + 60 - width(SPEECH_FONT, never));
    EXPECT_EQ(drawn(never)->y, 100);
    // The limit is exclusive: at a distance of exactly 80 the line is already hidden.
    actor(PLAYER)->setX(friendActor->getXCenter() - 80 - 12); // centres exactly 80 apart
    step();
    EXPECT_FALSE(drawn(never));

    auto all = texts({});
    // Pads the number to two digits: 9 gives "Temple 09 BEAT" and 10 gives "Temple 10 BEAT", the
    // spelling the rooms record.
    for (int i = 1; i <= 10; ++i) all->push_back((i < 10 ? "Temple 0" : "Temple ") + std::to_string(i) + " BEAT");
    engine().setGameAttribute("Game List", all);
    // The markers are set when the scene starts, so the new list needs a fresh entry to show.
    go(HALLWAY);
    for (int marker = 974; marker <= 982; ++marker) EXPECT_EQ(actor(marker)->getY(), 5000) << marker;
    actor(PLAYER)->setX(actor(998)->getXCenter() - 12);
    step();
    EXPECT_EQ(actor(998)->getAnimation(), "Happy");
    EXPECT_TRUE(drawn("(you_found_all_my_friends!<)"));
}

TEST_F(Hallway, ThePlayerWalksInFrontOfEveryDoor)
{
    // Layers are drawn in their order, the highest last: hers lies over the
    // doors' pictures, their cat figures and the markers, wherever she walks.
    start(HALLWAY, {{"Game List", texts({})}});
    // Compares places in the drawing order, not layer IDs, because an ID does not say which layer
    // lies on top. The engine takes the ID as text.
    const auto order = [&](const std::shared_ptr<Actor>& a) {
        return engine().getOrderOfLayer(0, std::to_string(a->getLayerID()));
    };
    const auto her = actor(PLAYER);
    for (int picture = 4750; picture <= 4760; ++picture) {
        ASSERT_TRUE(actor(picture)) << picture;
        EXPECT_GT(order(her), order(actor(picture))) << "she walks behind door picture " << picture;
    }
    // Orders count from 0, so the topmost of n layers has order n - 1.
    EXPECT_EQ(order(her), engine().getNumberOfLayers() - 1);
    her->setX(actor(868)->getXCenter() + 10); // where actor 997 is drawn on the main layer
    step(2);
    EXPECT_GT(order(her), order(actor(997)));
}

TEST_F(Hallway, OneActorChangesLayerBetweenTwoMarkersAndTheExitLeadsOut)
{
    start(HALLWAY, {{"Game List", texts({})}});
    // Actor 997 starts on layer 2, drops to layer 0 once the player is 10 past marker 868, and
    // returns to layer 2 when she reaches marker 869.
    EXPECT_EQ(actor(997)->getLayerID(), 2);
    actor(PLAYER)->setX(actor(868)->getXCenter() + 10);
    step();
    EXPECT_EQ(actor(997)->getLayerID(), 0);
    actor(PLAYER)->setX(actor(869)->getXCenter());
    step();
    EXPECT_EQ(actor(997)->getLayerID(), 2);

    // The exit must leave the door number alone: 4 goes in and 4 is still there after the switch.
    // The entrance's own door, by contrast, resets it to 0.
    engine().setGameAttribute(kPrevious, 4);
    enter(PLAYER, 0);
    EXPECT_TRUE(paused());
    EXPECT_GT(fadesOut(), 0);
    expectSwitch(ENTRANCE, "Circle", 1, 1);
    EXPECT_EQ(game(kPrevious).toFloat(), 4);
}

// Walked, not placed: nothing in the walkway between the start and the
// first door, whose five cats open it for good and whose "up" then enters
// room 1 with a save; from that door the walk back to the exit is open too.
TEST_F(Hallway, TheWalkwayLeadsToTheFirstDoorWhichFiveCatsOpen)
{
    start(HALLWAY, {{"Game List", texts({})}, {"Total Neko", 5}});
    const auto doorOne = Script::getRegion(3);
    press("right");
    // The limit of 400 steps turns an obstacle in the walkway into a failure that reports where
    // she stopped.
    ASSERT_TRUE(stepUntil([&] { return Script::isInRegion(actor(PLAYER), doorOne); }, 400))
        << "stopped at x " << actor(PLAYER)->getX();
    release("right");
    // Gives her time to come to rest after the key is released. The region is then checked again,
    // since "up" works the door only if she has not slid past it.
    step(30);
    ASSERT_TRUE(Script::isInRegion(actor(PLAYER), doorOne));
    // The first "up" opens the door for the five cats and records "Temple Room One"; it does not
    // yet enter the room. The second one, pressed once the pause for the cat figures is over,
    // does.
    press("up");
    step();
    release("up");
    EXPECT_EQ(count("Temple Room One"), 1);
    ASSERT_TRUE(stepUntil([&] { return !paused(); }, 300)) << "the cat figures appear, then play goes on";
    saves.clear();
    press("up");
    step();
    release("up");
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 200));
    EXPECT_EQ(switches[0].sceneID, 66);
    EXPECT_EQ(saved(), 1);
    // This number is what puts her back at door 874 on her return, the position the second half
    // starts from.
    EXPECT_EQ(game(kPrevious).toFloat(), 1);

    start(HALLWAY, {{"Game List", texts({"Temple Room One"})}, {kPrevious, 1}});
    ASSERT_EQ(actor(PLAYER)->getX(), actor(874)->getX());
    // Emptied so that the wait below can end only on a switch made by this walk, not on the
    // earlier one to room 1.
    switches.clear();
    press("left");
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 400)) << "stopped at x " << actor(PLAYER)->getX();
    EXPECT_EQ(switches[0].sceneID, ENTRANCE);
}

class Entrance : public TempleScene {
protected:
    static constexpr int PLAYER = 6, GREETER = 2;
};

TEST_F(Entrance, ComingOutOfTheTempleStandsThePlayerBeforeTheDoor)
{
    start(ENTRANCE, {{kPrevious, 99}});
    const double startX = actor(PLAYER)->getX();
    // Guards the checks below: if she started at 320 anyway, finding her there would not show that
    // she had been placed.
    EXPECT_NE(startX, 320);
    EXPECT_TRUE(loopsOn(1, 862));
    // Both ends of the door numbers and one between them: whichever door she used, she comes out
    // at the same spot.
    for (int previous : {0, 7, 20}) {
        engine().setGameAttribute(kPrevious, previous);
        go(ENTRANCE);
        EXPECT_EQ(actor(PLAYER)->getX(), 320) << previous;
        EXPECT_EQ(actor(PLAYER)->getY(), 120);
        EXPECT_EQ(actor(PLAYER)->getAnimation(), "Idle Left");
        EXPECT_FALSE(isTrue(value(actor(PLAYER), "Facing Right?")));
    }
}

TEST_F(Entrance, TheGreeterSpeaksByTheCatsFound)
{
    const char* more = "(welcome_to_kin-neko-ji.<come_back_with_more_#)";
    const char* donations = "(welcome_to_kin-neko-ji.<we_accept_#_donations)";
    // Four cats is one short of the five at which the greeting changes.
    start(ENTRANCE, {{kPrevious, 99}, {"Total Neko", 4}});
    // Far from the greeter (by the puzzle's door, whose sign may show) she says nothing.
    EXPECT_FALSE(drawn(more) || drawn(donations)) << "far from the greeter";
    actor(PLAYER)->setX(actor(GREETER)->getX() + 40);
    step();
    ASSERT_TRUE(drawn(more));
    // The line is centred on the fixed screen x 200, not on the greeter.
    EXPECT_DOUBLE_EQ(drawn(more)->x, 200 - width(SPEECH_FONT, more) / 2);
    EXPECT_EQ(drawn(more)->y, 80);
    // Changed without a new entry to the scene: the greeting is chosen again at each step, so the
    // next one already shows the other line.
    engine().setGameAttribute("Total Neko", 5);
    step();
    EXPECT_TRUE(drawn(donations));
    EXPECT_FALSE(drawn(more));
}

TEST_F(Entrance, TheDoorLeadsIntoTheHallwayWithoutASave)
{
    start(ENTRANCE, {{kPrevious, 3}, {"Game List", texts({})}});
    enter(PLAYER, 0);
    EXPECT_TRUE(paused());
    // The 3 is overwritten with 0, which makes the hallway put her at its start position instead
    // of at door 3.
    EXPECT_EQ(game(kPrevious).toFloat(), 0);
    expectSwitch(HALLWAY, "Circle", 1, 1);
    EXPECT_EQ(saved(), 0);
}

TEST_F(Entrance, TheWayBackSavesForTheMap)
{
    start(ENTRANCE, {{kPrevious, 99}, {"Game List", texts({})}});
    enter(PLAYER, 1);
    EXPECT_TRUE(paused());
    // Checked before the switch is awaited, because the save has to be made in the same step that
    // starts the way out.
    EXPECT_EQ(saved(), 1) << "saved before the switch";
    expectSwitch(MAP, "Circle", 2, 2);
    EXPECT_GT(fadesOut(), 0);
}

class GoldCat : public TempleScene {
protected:
    static constexpr int PLAYER = 2;
};

TEST_F(GoldCat, TheGiftRecordsTheCostumeOnceSavesAndShowsTheReward)
{
    // The costume is already in the list, so taking the gift again would leave two copies if it
    // were added without a look at the list.
    start(GOLD_CAT, {{"Game List", texts({"Dudu Costume"})}});
    EXPECT_FALSE(paused());
    const auto gift = actor(3);
    ASSERT_TRUE(stepUntil([&] {
        // She is put back on the gift at every step until the switch, so her own movement cannot
        // carry her off it.
        actor(PLAYER)->setX(gift->getX());
        return !switches.empty();
    }, 100));
    EXPECT_EQ(count("Dudu Costume"), 1);
    EXPECT_GE(saved(), 1);
    EXPECT_TRUE(paused());
    EXPECT_EQ(switches[0].sceneID, REWARD);
    EXPECT_NE(switches[0].leave.find("Fade"), std::string::npos);
    EXPECT_DOUBLE_EQ(switches[0].leaveSeconds, 1);
    EXPECT_DOUBLE_EQ(switches[0].enterSeconds, 1);
}

TEST_F(GoldCat, TheCatSpeaksToAPlayerComingFromTheLeft)
{
    start(GOLD_CAT, {{"Game List", texts({})}});
    const char* line = "(for_your_generosity_please<accept_this_gift)";
    const auto cat = actor(4);
    // Her centre is 50 to the left of the cat's, where the offer shows; below, 10 to the right of
    // it, the offer is gone.
    actor(PLAYER)->setX(cat->getXCenter() - 50 - 12);
    step();
    ASSERT_TRUE(drawn(line));
    EXPECT_DOUBLE_EQ(drawn(line)->x, cat->getScreenX() - width(SPEECH_FONT, line) / 2);
    EXPECT_EQ(drawn(line)->y, 80);
    actor(PLAYER)->setX(cat->getXCenter() + 10 - 12);
    step();
    EXPECT_FALSE(drawn(line));
}

TEST_F(GoldCat, APlayerWalkingToTheGiftReadsTheOfferOnTheWay)
{
    start(GOLD_CAT, {{"Game List", texts({})}});
    const char* line = "(for_your_generosity_please<accept_this_gift)";
    press("right");
    int shown = 0;
    ASSERT_TRUE(stepUntil([&] {
        // The condition runs once a step, so it also serves as a counter: each step with the offer
        // on screen adds 1, until the gift starts the switch.
        shown += drawn(line) != nullptr;
        return !switches.empty();
    }, 800)) << "the gift is never taken";
    // A third of a second at the least, walking on: long enough to see it.
    EXPECT_GE(shown, 30) << "the offer showed for " << shown << " steps before she took the gift";
}

TEST_F(GoldCat, TheFarewellRoomSaysGoodbyeAndSavesForTheMap)
{
    start(GOLD_CAT_COPY, {{"Game List", texts({"Dudu Costume"})}});
    const char* line = "(i_hope_to_see_you<again)";
    const auto cat = actor(5);
    // 79 and 80 lie on either side of the limit: the farewell shows only while the centres are
    // less than 80 apart.
    actor(PLAYER)->setX(cat->getXCenter() + 79 - 12);
    step();
    EXPECT_TRUE(drawn(line));
    actor(PLAYER)->setX(cat->getXCenter() + 80 - 12);
    step();
    EXPECT_FALSE(drawn(line)) << "hidden at exactly 80";

    enter(PLAYER, 0);
    EXPECT_TRUE(paused());
    EXPECT_EQ(saved(), 1);
    expectSwitch(MAP, "Circle", 2, 2);
}

} // namespace game_test
