// Collecting, counting and finishing a level, played in the progress test
// level ("PROGRESS TESTS", 3330): coins, a cat, a tape, a bone, items, a
// checkpoint statue, the goal, and the coin counter drawn over it all.

#include <algorithm>
#include <filesystem>

#include "../../GameFixture.h"
#include "engine/Engine.h"
#include "engine/models/Actor.h"

using brisane::Actor;

namespace game_test {

namespace {

// Plays a test level and checks what touching its placed actors does to game attributes,
// animations, sounds, saves and scene switches. The Progress cases call play() first, which starts
// the level and fetches the hero; touch() then moves the hero onto a target, and the steps that
// follow let the game react. Results are read from live actors or from what the fixture has
// recorded, such as sounds, drawn strings, saves, switches and loads. A step is 10 ms, so delays
// are checked by counting steps from the one in which the reaction was seen.
constexpr int LEVEL = 3330, MAP = 24;
constexpr int COIN = 10, CAT = 12, TAPE = 13, LANTERN = 15, STATUE = 17, GOAL = 18; // placed actor IDs
constexpr int COUNTER_FONT = 815, TOTALS_FONT = 818;

fw::ArrayPtr texts(std::initializer_list<const char*> entries)
{
    auto list = fw::newArray();
    for (const char* e : entries) list->push_back(e);
    return list;
}

class Progress : public GameFixture {
protected:
    // Belongs to the scene that was running when it was fetched. After a scene switch it has to be
    // fetched again with player(), as the checkpoint case does.
    std::shared_ptr<Actor> hero;

    // Attributes are handed to start() so that actors which choose their look at load already see
    // them. ASSERT_TRUE returns without a value, so this has to stay void and pass the hero on
    // through the field.
    void play(std::map<std::string, fw::Dynamic> attributes = {})
    {
        start(LEVEL, attributes);
        hero = player();
        ASSERT_TRUE(hero);
    }
    // Puts the player over the placed actor and keeps it there.
    void touch(int id)
    {
        auto target = actor(id);
        ASSERT_TRUE(target);
        // Centres the hero on the target and lines up their bottom edges: a target at x 100 with
        // width 40 and a hero of width 20 give x 110.
        hero->setX(target->getX() + target->getWidth() / 2 - hero->getWidth() / 2);
        hero->setY(target->getY() + target->getHeight() - hero->getHeight());
        // Without this, speed left from earlier would carry the hero off in the next step.
        // Position and speed are set once a call, so a long touch needs a call before each step,
        // as in the goal cases.
        hero->setXVelocity(0);
        hero->setYVelocity(0);
    }
    fw::Dynamic game(const char* name) { return engine().getGameAttribute(name); }
    double number(const char* name) { return game(name).toFloat(); }
    // Counts over the whole recording, on whatever channel; looped sounds are recorded as "loop"
    // and do not count.
    int plays(int soundID) const
    {
        return int(std::count_if(sounds.begin(), sounds.end(),
                                 [&](const SoundEvent& e) { return e.what == "play" && e.soundID == soundID; }));
    }
    // The text drawn in the last step at (x, y) with the font, or "" for none.
    std::string drawnAt(int font, double x, double y) const
    {
        // Only strings of the current step are looked at, so a step has to run between a change
        // and this check. The first match wins.
        for (const DrawnString& s : stringsAt(now()))
            if (s.fontID == font && s.x == x && s.y == y) return s.text;
        return "";
    }
    std::vector<std::string> itemList()
    {
        std::vector<std::string> out;
        // The attribute has to hold a list already, because the result of asArray() is used
        // directly.
        for (const fw::Dynamic& e : *game("Item List").asArray()) out.push_back(e.toString());
        return out;
    }
    int liveOfType(int typeID)
    {
        int n = 0;
        // Entries may be null, and actors that are no longer alive can still be listed, so both
        // are skipped.
        for (const auto& a : engine().allActors.values())
            if (a && a->typeID == typeID && a->isAlive()) ++n;
        return n;
    }
};

} // namespace

TEST_F(Progress, TheLevelLoadsWithoutAComplaint)
{
    play();
    for (const std::string& line : traces.lines())
        for (const char* complaint : {"[Assets]", "Could not", "Warning", "Error"})
            EXPECT_EQ(line.find(complaint), std::string::npos) << line;
}

TEST_F(Progress, CoinCountsOnceSoundsAndFliesOff)
{
    play();
    touch(COIN);
    ASSERT_TRUE(stepUntil([&] { return number("Coin") == 1; }, 20));
    const auto coin = actor(COIN);
    EXPECT_EQ(number("Total Coin"), 1);
    EXPECT_EQ(plays(495), 1);
    EXPECT_EQ(coin->getAnimation(), "Collected");
    EXPECT_GT(coin->getXVelocity(), 0);
    EXPECT_LT(coin->getYVelocity(), 0); // up and to the right
    EXPECT_EQ(liveOfType(1604), 1);     // the pickup sparkle
    // The player still touches the flying coin for a while: it counts once.
    touch(COIN);
    step(5);
    EXPECT_EQ(number("Coin"), 1);
    EXPECT_EQ(number("Total Coin"), 1);
    EXPECT_EQ(plays(495), 1);
}

TEST_F(Progress, CatAlreadyFoundShowsClearAndDoesNotCountAgain)
{
    // The flag is in the list before the level starts, so the cat shows its found look without a
    // step or a touch.
    play({{"Game List", texts({"Neko05"})}});
    EXPECT_EQ(actor(CAT)->getAnimation(), "Gold Clear");
    touch(CAT);
    const auto cat = actor(CAT);
    ASSERT_TRUE(stepUntil([&] { return plays(857) > 0; }, 20));
    EXPECT_EQ(cat->getAnimation(), "Collected Clear");
    step(3);
    EXPECT_EQ(number("Total Neko"), 0);
    // Still the one entry given at the start: touching a found cat adds no duplicate.
    EXPECT_EQ(game("Game List").asArray()->size(), 1u);
}

TEST_F(Progress, NewCatCountsOnceAndRisesAway)
{
    play();
    EXPECT_EQ(actor(CAT)->getAnimation(), "Gold");
    touch(CAT);
    ASSERT_TRUE(stepUntil([&] { return number("Total Neko") == 1; }, 20));
    const auto cat = actor(CAT);
    step(30); // still touching, and 200 ms on
    EXPECT_EQ(number("Total Neko"), 1);
    const auto list = game("Game List").asArray();
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0].toString(), "Neko05");
    EXPECT_EQ(cat->getAnimation(), "Collected");
    // Y grows downwards, so a negative speed is a rise.
    EXPECT_LT(cat->getYVelocity(), 0);
}

TEST_F(Progress, ItemEntersItemListAtPositionFour)
{
    // Six items are held, so position 4 exists: the lantern goes in there, and "Cursed Pepper" and
    // "Cursed Lantern" move from 4 and 5 to 5 and 6.
    play({{"Item List", texts({"Coin", "Big Coin", "Pepper", "Cursed Coin", "Cursed Pepper", "Cursed Lantern"})}});
    // Held from before the touch, so that the actor can still be asked whether it is alive after
    // the game has removed it.
    const auto lantern = actor(LANTERN);
    touch(LANTERN);
    ASSERT_TRUE(stepUntil([&] { return lantern->getAnimation() == "Collected"; }, 20));
    EXPECT_GE(plays(3320), 1);
    step(5); // recorded once, however long the touch
    EXPECT_EQ(itemList(), (std::vector<std::string>{"Coin", "Big Coin", "Pepper", "Cursed Coin", "Lantern",
                                                    "Cursed Pepper", "Cursed Lantern"}));
    EXPECT_TRUE(stepUntil([&] { return !lantern->isAlive(); }, 30)) << "gone 200 ms after the touch";
}

TEST_F(Progress, ItemGoesToTheEndOfAShortItemList)
{
    // With two entries there is no position 4 to insert at, so the lantern is appended at position
    // 2.
    play({{"Item List", texts({"Coin", "Pepper"})}});
    touch(LANTERN);
    ASSERT_TRUE(stepUntil([&] { return actor(LANTERN)->getAnimation() == "Collected"; }, 20));
    EXPECT_EQ(itemList(), (std::vector<std::string>{"Coin", "Pepper", "Lantern"}));
}

TEST_F(Progress, CounterDrawsCoinsWithItsCap)
{
    play();
    // 99 is the largest number shown. 100 and 5000.5 are cut to it, and a text or a null value
    // shows 99 as well, not 0 or an empty string.
    const std::pair<fw::Dynamic, std::string> cases[] = {
        {0, "0"}, {7, "7"}, {99, "99"}, {100, "99"}, {5000.5, "99"}, {"many", "99"}, {fw::Dynamic(), "99"}};
    for (const auto& [coins, shown] : cases) {
        engine().setGameAttribute("Coin", coins);
        // The new value reaches the screen only when a step draws it, and drawnAt() reads that
        // step alone.
        step();
        EXPECT_EQ(drawnAt(COUNTER_FONT, 350, 10), shown) << coins.toString();
    }
}

TEST_F(Progress, CounterShowsPopupThenTotalForTwoSeconds)
{
    play({{"Total Tapes", 4}});
    touch(TAPE);
    ASSERT_TRUE(stepUntil([&] { return liveOfType(816) > 0; }, 20)) << "the popup comes at once";
    // The step in which the popup came is the zero point. The total is drawn from about 40 steps
    // after it to about 240, which makes the two seconds.
    const int touched = now();
    hero->setX(100); // off the tape again
    step();
    EXPECT_EQ(drawnAt(TOTALS_FONT, 350, 40), "");
    // The checks stand just inside and just outside both ends: nothing at 39, "5" at 41 and 238,
    // nothing at 241. The gaps leave a step or two of play at the ends.
    stepUntil([&] { return now() == touched + 39; });
    EXPECT_EQ(drawnAt(TOTALS_FONT, 350, 40), "");
    step(2);
    EXPECT_EQ(drawnAt(TOTALS_FONT, 350, 40), "5");
    EXPECT_EQ(liveOfType(819), 1); // the tape icon beside it
    stepUntil([&] { return now() == touched + 238; });
    EXPECT_EQ(drawnAt(TOTALS_FONT, 350, 40), "5");
    step(3);
    EXPECT_EQ(drawnAt(TOTALS_FONT, 350, 40), "");
}

// What the totals line showed, one entry a change (two texts in one step
// are joined with "+"), from `from` on.
std::vector<std::string> totalsShown(const std::vector<DrawnString>& strings, int from, double x)
{
    // Strings are read in recording order and gathered step by step. Steps drawing "3", "3", "5"
    // give {"3", "5"}; a step drawing both gives "3+5", which makes an overlap visible.
    std::vector<std::string> shown;
    // -1 means that no step has been gathered yet, so the first flush adds nothing.
    int lastStep = -1;
    std::string last;
    // Closes the step gathered so far and drops it if it repeats the last entry. Steps that drew
    // nothing leave no trace, so a text that vanishes and returns unchanged counts as one entry.
    auto flush = [&] {
        if (lastStep >= 0 && !last.empty() && (shown.empty() || shown.back() != last)) shown.push_back(last);
    };
    for (const DrawnString& s : strings) {
        if (s.step < from || s.fontID != TOTALS_FONT || s.x != x || s.y != 40) continue;
        if (s.step != lastStep) {
            flush();
            lastStep = s.step;
            last = s.text;
        } else {
            last += "+" + s.text;
        }
    }
    // The loop flushes only when a new step begins, so the last step has to be flushed here.
    flush();
    return shown;
}

TEST_F(Progress, TwoDisplaysAtOnceShowTheLaterTotalAlone)
{
    play({{"Total Neko", 2}, {"Total Tapes", 4}});
    const int from = now();
    touch(CAT);
    ASSERT_TRUE(stepUntil([&] { return liveOfType(816) == 1; }, 20));
    step(20);
    // Taken as a baseline after 20 steps, so that the wait below ends on the tape's popup and not
    // on one from the cat.
    const int popups = liveOfType(816);
    touch(TAPE); // within the cat's display
    ASSERT_TRUE(stepUntil([&] { return liveOfType(816) > popups; }, 20)) << popups;
    hero->setX(100);
    // Longer than the 240 steps a display lasts, so the tape's total has ended as well.
    step(300);
    // The cat's total, then the tape's over the rest of the cat's display
    // and on to its own end; never both texts in one place.
    EXPECT_EQ(totalsShown(strings, from, 350), (std::vector<std::string>{"3", "5"}));
}

// Volcano 02 starts the player between a cat and a tape a few steps apart:
// walking on from the start, their totals show one after the other.
TEST_F(GameFixture, VolcanoTwoStartCatAndTapeTotalsReadOneAtATime)
{
    start(22, {{"Total Neko", 40}, {"Total Tapes", 16}});
    const int from = now();
    press("right");
    step(120);
    release("right");
    // Lets a display begun at the end of the walk run out before the strings are read.
    step(300);
    EXPECT_EQ(totalsShown(strings, from, 350), (std::vector<std::string>{"41", "17"}));
}

TEST_F(Progress, CheckpointRestoresCoinsAndPosition)
{
    play({{"Coin", 7}});
    touch(STATUE);
    ASSERT_TRUE(stepUntil([&] { return GameFixture::isTrue(game("Checkpoint")); }, 20));
    const auto statue = actor(STATUE);
    EXPECT_EQ(number("Player X"), statue->getX());
    EXPECT_EQ(number("Player Y"), statue->getY() + 20);
    EXPECT_EQ(number("Saved Coins"), 7);
    EXPECT_EQ(statue->getAnimation(), "Covered");
    // Guards the call of back() below, which is undefined on an empty list.
    ASSERT_FALSE(soundsOn(6).empty());
    EXPECT_EQ(soundsOn(6).back().soundID, 489);

    // Differs from the 7 saved at the statue, so a 7 after the reload can only come from the
    // checkpoint.
    engine().setGameAttribute("Coin", 10);
    engine().switchScene(LEVEL, nullptr, nullptr);
    // The first load is the one made by play(); the second is the reload.
    ASSERT_TRUE(stepUntil([&] { return loads.size() == 2; }, 300));
    // The old pointer is the hero of the scene just left.
    hero = player();
    EXPECT_EQ(number("Coin"), 7);
    EXPECT_NEAR(hero->getX(), statue->getX(), 1);
    EXPECT_NEAR(hero->getY(), statue->getY() + 20, 1);
}

TEST_F(Progress, GoalSavesOnceAndLeavesForTheMapHoweverLongTheTouch)
{
    // Checkpoint values are set beforehand so that the goal can be seen to clear them.
    play({{"Checkpoint", true}, {"Player X", 800}, {"Player Y", 156}});
    touch(GOAL);
    ASSERT_TRUE(stepUntil([&] { return !saves.empty(); }, 20));
    const int reached = now();
    // rfind with position 0 matches only at the beginning, so this checks that the file name
    // starts with "mySave".
    EXPECT_EQ(saves[0].file.rfind("mySave", 0), 0u);
    EXPECT_FALSE(GameFixture::isTrue(game("Checkpoint")));
    EXPECT_EQ(number("Player X"), 0);
    EXPECT_EQ(number("Player Y"), 0);
    EXPECT_EQ(number("Exit Count"), 1);
    EXPECT_EQ(game("Cutscene").toString(), "Test Level CUT");
    EXPECT_EQ(actor(GOAL)->getAnimation(), "Ringing");
    EXPECT_EQ(hero->getAnimation(), "Celebrate Right");
    EXPECT_EQ(plays(411), 1);

    // The player stays on the goal until the switch.
    while (now() < reached + 399) {
        touch(GOAL);
        step();
    }
    EXPECT_TRUE(switches.empty());
    step(2);
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].sceneID, MAP);
    EXPECT_DOUBLE_EQ(switches[0].leaveSeconds, 4.0);
    EXPECT_DOUBLE_EQ(switches[0].enterSeconds, 1.0);
    EXPECT_EQ(saves.size(), 1u);
    EXPECT_EQ(number("Exit Count"), 1);
    // The fade out alone takes 4 seconds, 400 steps, so the limit of 600 leaves room for it.
    EXPECT_TRUE(stepUntil([&] { return !loads.empty() && loads.back().sceneID == MAP; }, 600));
}

TEST_F(Progress, GoalCelebratesAndLeavesWhenTheSaveFails)
{
    play();
    // A folder at the path of the temporary file keeps that file from being opened for writing.
    std::filesystem::create_directories(saveFolder() / "mySave.sol.tmp"); // the save cannot be written
    touch(GOAL);
    ASSERT_TRUE(stepUntil([&] { return actor(GOAL)->getAnimation() == "Ringing"; }, 20));
    const int reached = now();
    EXPECT_TRUE(traces.contains("Error: Failed to flush save file: "));
    EXPECT_FALSE(std::filesystem::exists(saveFolder() / "mySave.sol"));
    // Runs just past the 400 steps of the successful case: a failed save neither stops nor delays
    // the switch.
    while (now() < reached + 401) {
        touch(GOAL);
        step();
    }
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].sceneID, MAP);
    EXPECT_EQ(plays(411), 1);
}

} // namespace game_test
