// The Item Store (76) and the Bad Store (116) on the store frame: the
// greeting and the menu's opening, buying at exactly the price and refusing
// one coin short, the price of the row under the cursor even when the
// cursor moves in the same step, the collectible prizes, sold-out marks kept
// across both stores, the cursor's ends, and leaving with a save.

#include <gmock/gmock.h>

#include "TownsFixture.h"
#include "engine/models/Actor.h"
#include "engine/models/Sound.h"

namespace game_test {

namespace {

constexpr int ITEM_STORE = 76, BAD_STORE = 116;
constexpr int SHOPPER = 3, CURSOR = 30, PICTURE = 32;
constexpr const char* kItemEvents = "Item Store Events";
constexpr const char* kBadEvents = "Bad Store Events";

class Stores : public Towns {
protected:
    // Starts the store (or enters it again) and waits for its menu to open.
    void open(int store, const std::map<std::string, fw::Dynamic>& attributes = {})
    {
        if (loads.empty()) {
            start(store, attributes);
        } else {
            for (const auto& [name, value] : attributes) engine().setGameAttribute(name, value);
            enter(store);
        }
        events_ = store == ITEM_STORE ? kItemEvents : kBadEvents;
        ASSERT_TRUE(stepUntil([&] { return isTrue(field(events_, "_CanPurchase")); }, 250));
        step();
    }
    // Puts the cursor on the row at `y`.
    void cursorTo(double y)
    {
        actor(CURSOR)->setY(y);
        step();
    }
    double money() { return game("Total Coin").toFloat(); }
    std::string events_;
};

} // namespace

TEST_F(Stores, GreetsThenOpensTheMenuWhereTheShopperStands)
{
    start(ITEM_STORE, {{"Game List", texts({"Visited Tesso"})}});
    EXPECT_EQ(count("Game List", "Visited Tesso"), 1); // once, however often she comes
    ASSERT_FALSE(soundsOn(1).empty());
    EXPECT_EQ(soundsOn(1).back().what, "loop");
    EXPECT_EQ(soundsOn(1).back().soundID, 1640);
    EXPECT_TRUE(isTrue(field(kItemEvents, "_Intro")));
    ASSERT_NE(drawn("(>hello_hello!)"), nullptr);
    EXPECT_EQ(drawn("(>hello_hello!)")->fontID, 1650);
    EXPECT_EQ(actor(CURSOR)->getX(), 400);

    ASSERT_TRUE(stepUntil([&] { return isTrue(field(kItemEvents, "_CanPurchase")); }, 250));
    step();
    EXPECT_FALSE(isTrue(field(kItemEvents, "_Intro")));
    EXPECT_EQ(actor(SHOPPER)->getX(), 80);
    EXPECT_EQ(actor(SHOPPER)->getAnimation(), "Idle Right");
    EXPECT_EQ(actor(CURSOR)->getX(), 230);
    EXPECT_EQ(actor(25)->getX(), 230);
    EXPECT_EQ(actor(PICTURE)->getX(), 80);
    EXPECT_EQ(actor(PICTURE)->getAnimation(), "Big Coin");
    ASSERT_NE(drawn("(>_@5_)"), nullptr);
    EXPECT_EQ(drawn("(>_@5_)")->x, 120);
    EXPECT_EQ(drawn("(>_@5_)")->y, 90);
    EXPECT_EQ(field(kItemEvents, "_CoinsNeeded").toFloat(), 5);
    expectNoComplaint();
}

TEST_F(Stores, BuysAtExactlyThePriceAndRefusesOneCoinShort)
{
    struct Case {
        int store;
        double rowY;
        int rowActor;
        int price;
        const char* item;
    } cases[] = {
        {ITEM_STORE, 30, 23, 5, "Big Coin"},
        {ITEM_STORE, 90, 26, 100, "Lantern"},
        {BAD_STORE, 90, 26, 25, "Cursed Lantern"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        for (int coins : {c.price - 1, c.price}) {
            open(c.store, {{"Total Coin", coins}, {"Coins Spent", 7}, {"Item List", texts({})}});
            cursorTo(c.rowY);
            sounds.clear();
            tap("action1");
            const bool bought = coins == c.price;
            EXPECT_EQ(plays(854), bought ? 0 : 1);
            EXPECT_EQ(plays(495), bought ? 1 : 0);
            EXPECT_EQ(money(), bought ? 0 : coins);
            EXPECT_EQ(game("Coins Spent").toFloat(), bought ? 7 + c.price : 7);
            EXPECT_EQ(count("Item List", c.item), bought ? 1 : 0);
            EXPECT_EQ(actor(c.rowActor)->getAnimation() == "Sold Out", bought);
            EXPECT_EQ(isTrue(field(events_, "_CanPurchase")), !bought);
            if (bought) {
                // The menu closes for the pause after a purchase: keys do nothing meanwhile.
                step();
                EXPECT_EQ(actor(CURSOR)->getX(), 400);
                EXPECT_NE(drawn(c.store == ITEM_STORE ? "(>thank_you!)" : "(>thankssss!)"), nullptr);
                tap("down");
                EXPECT_EQ(actor(CURSOR)->getY(), c.rowY);
                ASSERT_TRUE(stepUntil([&] { return isTrue(field(events_, "_CanPurchase")); }, 210));
            }
        }
    }
}

TEST_F(Stores, ChargesThePriceOfTheRowUnderTheCursorWhenItMovesInTheSameStep)
{
    // The cursor on "Big Coin" (5): "down" and "action1" together buy the
    // "Coin" row it lands on, at that row's price, or refuse it.
    for (int coins : {100, 19}) {
        SCOPED_TRACE(coins);
        open(ITEM_STORE, {{"Total Coin", coins}, {"Item List", texts({"Pepper"})}});
        EXPECT_EQ(field(kItemEvents, "_CoinsNeeded").toFloat(), 5);
        sounds.clear();
        press("down");
        press("action1");
        step();
        release("down");
        release("action1");
        step();
        EXPECT_EQ(actor(CURSOR)->getY(), 60);
        if (coins == 100) {
            EXPECT_EQ(money(), 80);
            EXPECT_EQ(game("Coins Spent").toFloat(), 20);
            // Inserted at its place, behind the pepper bought before.
            EXPECT_THAT(*game("Item List").asArray(),
                        testing::ElementsAre(fw::Dynamic("Pepper"), fw::Dynamic("Coin")));
            EXPECT_EQ(plays(495), 2); // the coin row chimes twice
        } else {
            EXPECT_EQ(money(), 19);
            EXPECT_EQ(count("Item List", "Coin"), 0);
            EXPECT_EQ(plays(854), 1);
        }
    }
}

TEST_F(Stores, AKeyBeforeTheTalkIsDrawnStillPaysTheRowsPrice)
{
    // "Coins Needed" as a fresh store holds it before any drawing: the keys
    // of a step act before that step is drawn.
    open(ITEM_STORE, {{"Total Coin", 4}, {"Item List", texts({})}});
    setField(kItemEvents, "_CoinsNeeded", 0.0);
    sounds.clear();
    tap("action1");
    EXPECT_EQ(plays(854), 1);
    EXPECT_EQ(money(), 4);
    EXPECT_EQ(count("Item List", "Big Coin"), 0);
}

TEST_F(Stores, ACollectibleShowsOnItsRowAndFallsOntoTheShopper)
{
    open(ITEM_STORE, {{"Total Coin", 60}, {"Game List", texts({})}, {"Total Neko", 0}});
    const auto cat = actor(34), tape = actor(33), bone = actor(35);
    cursorTo(150);
    EXPECT_EQ(cat->getX(), 80);
    EXPECT_EQ(cat->getY(), 80);
    EXPECT_EQ(tape->getY(), -40);
    EXPECT_EQ(bone->getY(), -40);
    EXPECT_EQ(actor(PICTURE)->getAnimation(), "Blank");
    ASSERT_NE(drawn("(>@50_)"), nullptr);

    tap("action1");
    EXPECT_EQ(money(), 10);
    EXPECT_EQ(actor(28)->getAnimation(), "Sold Out");
    EXPECT_EQ(count("Game List", "Neko58"), 0); // not until she picks it up
    ASSERT_TRUE(stepUntil([&] { return count("Game List", "Neko58") == 1; }, 150));
    EXPECT_EQ(game("Total Neko").toInt(), 1);
    ASSERT_TRUE(stepUntil([&] { return isTrue(field(kItemEvents, "_CanPurchase")); }, 210));
    step();
    ASSERT_NE(drawn("(no_more>of_those)"), nullptr);
    EXPECT_EQ(drawn("(no_more>of_those)")->x, 80);
    sounds.clear();
    tap("action1");
    EXPECT_EQ(plays(854), 1);
    EXPECT_EQ(money(), 10);
}

TEST_F(Stores, TheBoneIsPutWhereTheShopperStands)
{
    open(ITEM_STORE, {{"Total Coin", 500}, {"Game List", texts({})}});
    cursorTo(210);
    tap("action1");
    EXPECT_EQ(money(), 0);
    EXPECT_EQ(actor(35)->getX(), actor(SHOPPER)->getX());
    ASSERT_TRUE(stepUntil([&] { return count("Game List", "Bone04") == 1; }, 50));
}

TEST_F(Stores, SoldOutMarksHoldInBothStoresAndLeavingSavesForTheMap)
{
    open(BAD_STORE, {{"Total Coin", 30}, {"Item List", texts({"Pepper"})}, {"Game List", texts({})}});
    EXPECT_EQ(count("Game List", "Visited Akaname"), 1);
    EXPECT_EQ(actor(27)->getAnimation(), "Sold Out"); // the plain pepper counts here too
    cursorTo(120);
    ASSERT_NE(drawn("(wass_it_that>good?!)"), nullptr);
    tap("down");
    tap("down");
    EXPECT_EQ(actor(CURSOR)->getY(), 150); // the exit row is the last
    tap("up");
    tap("up");
    tap("action1"); // the cursed lantern, 25
    EXPECT_EQ(count("Item List", "Cursed Lantern"), 1);
    ASSERT_TRUE(stepUntil([&] { return isTrue(field(kBadEvents, "_CanPurchase")); }, 210));

    cursorTo(150);
    ASSERT_NE(drawn("(bath_is>delicioussss!_try?)"), nullptr);
    sounds.clear();
    saves.clear();
    tap("action1");
    EXPECT_EQ(actor(SHOPPER)->getAnimation(), "Walk Left");
    EXPECT_EQ(actor(37)->getAnimation(), "Sink");
    EXPECT_EQ(plays(854), 1);
    const auto music = soundsOn(1);
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music.back().what, "fade out");
    EXPECT_EQ(savesOf(), 1);
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].sceneID, 24);
    EXPECT_THAT(switches[0].leave, testing::HasSubstr("CircleTransition"));
    EXPECT_EQ(switches[0].leaveSeconds, 2);
    EXPECT_EQ(switches[0].enterSeconds, 2);
    // The save holds the visit's purchase and flag.
    engine().setGameAttribute("Item List", texts({}));
    engine().setGameAttribute("Game List", texts({}));
    brisane::Script::loadGame("mySave");
    EXPECT_EQ(count("Item List", "Cursed Lantern"), 1);
    EXPECT_EQ(count("Game List", "Visited Akaname"), 1);

    // The Item Store next: its lantern and pepper are gone.
    ASSERT_TRUE(stepUntil([&] { return !engine().isTransitioning(); }, 600));
    enter(ITEM_STORE);
    EXPECT_EQ(actor(26)->getAnimation(), "Sold Out");
    EXPECT_EQ(actor(27)->getAnimation(), "Sold Out");
    EXPECT_NE(actor(23)->getAnimation(), "Sold Out");
    events_ = kItemEvents;
    ASSERT_TRUE(stepUntil([&] { return isTrue(field(kItemEvents, "_CanPurchase")); }, 250));
    cursorTo(90);
    ASSERT_NE(drawn("(sold_out_of>that_one!)"), nullptr);
    EXPECT_EQ(actor(PICTURE)->getAnimation(), "Blank");
    engine().setGameAttribute("Total Coin", 1000);
    sounds.clear();
    tap("action1");
    EXPECT_EQ(plays(854), 1);
    EXPECT_EQ(count("Item List", "Lantern"), 0);
}

TEST_F(Stores, EveryRowTheExitIncludedIsOnScreenWhenChosen)
{
    // The Item Store's column reaches below a screen's height: the view
    // follows the cursor down, so the chosen row and its name are seen.
    const struct {
        int store;
        int rows;
    } stores[] = {{ITEM_STORE, 8}, {BAD_STORE, 5}};
    for (const auto& st : stores) {
        SCOPED_TRACE(st.store);
        open(st.store);
        const auto cursor = actor(CURSOR);
        for (int row = 0; row < st.rows; ++row) {
            SCOPED_TRACE(row);
            if (row > 0) tap("down");
            step(2);
            EXPECT_EQ(cursor->getY(), 30 + 30 * row);
            EXPECT_GE(cursor->getScreenY(), 0);
            EXPECT_LE(cursor->getScreenY() + cursor->getHeight(), engine().screenHeight);
            EXPECT_GE(cursor->getScreenX(), 0);
            EXPECT_LE(cursor->getScreenX() + cursor->getWidth(), engine().screenWidth);
        }
        // Back up again: the first row is in view once more.
        for (int row = 1; row < st.rows; ++row) tap("up");
        step(2);
        EXPECT_EQ(cursor->getY(), 30);
        EXPECT_GE(cursor->getScreenY(), 0);
    }
}

TEST_F(Stores, EveryItemRowRefusesWithTheRefusalSoundAndSpendsNothingOneCoinShort)
{
    const struct {
        int store;
        double rowY;
        int price;
    } rows[] = {{ITEM_STORE, 30, 5},  {ITEM_STORE, 60, 20}, {ITEM_STORE, 90, 100}, {ITEM_STORE, 120, 1},
                {ITEM_STORE, 150, 50}, {ITEM_STORE, 180, 10}, {ITEM_STORE, 210, 500}, {BAD_STORE, 30, 1},
                {BAD_STORE, 60, 5},    {BAD_STORE, 90, 25}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.store << " row " << r.rowY);
        open(r.store, {{"Total Coin", r.price - 1}, {"Coins Spent", 3}, {"Item List", texts({})},
                       {"Game List", texts({})}});
        cursorTo(r.rowY);
        sounds.clear();
        tap("action1");
        EXPECT_EQ(plays(854), 1);
        EXPECT_EQ(plays(495), 0);
        EXPECT_EQ(money(), r.price - 1);
        EXPECT_EQ(game("Coins Spent").toFloat(), 3);
        EXPECT_TRUE(game("Item List").asArray()->empty());
        EXPECT_TRUE(isTrue(field(events_, "_CanPurchase"))) << "the menu stays open";
    }
}

TEST_F(Stores, TheCursorStopsAtTheFirstRowAndTheExit)
{
    open(ITEM_STORE);
    sounds.clear();
    tap("up");
    EXPECT_EQ(actor(CURSOR)->getY(), 30);
    EXPECT_TRUE(started().empty());
    for (int i = 0; i < 7; ++i) tap("down");
    EXPECT_EQ(actor(CURSOR)->getY(), 240);
    EXPECT_EQ(plays(858), 7);
    tap("down");
    EXPECT_EQ(actor(CURSOR)->getY(), 240);
    EXPECT_EQ(plays(858), 7);
    ASSERT_NE(drawn("(leaving_so<soon?)"), nullptr);
    tap("up");
    EXPECT_EQ(actor(CURSOR)->getY(), 210);
    EXPECT_EQ(plays(859), 1);
}

} // namespace game_test
