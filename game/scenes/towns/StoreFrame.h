#pragma once
// The store frame that the Item Store and the Bad Store share. The shopper
// (actor 3) walks in from the left and stands at x 80 while the keeper
// greets her; 2000 ms later the menu column opens to her right. "up" and
// "down" move the cursor (actor 30) 30 pixels from row to row, the keeper's
// line names the price of the highlighted row or says it is gone, and the
// picture (actor 32) shows the good. "action1" buys the row's good for
// "Total Coin" (the menu closes for 2000 ms and the keeper thanks), or
// refuses with a sound; on the exit row the shopper walks out, the game is
// saved and the world map follows.
//
// Each store gives its layout (music, lines, rows) and its own start-up
// order from the steps below.

#include <memory>
#include <string>
#include <vector>

#include "engine/behavior/SceneScript.h"
#include "engine/behavior/ScriptBuilder.h"
#include "game/behaviours/player/InheritedField.h"

namespace brisane {
class Actor;
class G;
} // namespace brisane

namespace scripts {

namespace store {

enum class Kind {
    Good,        // owned when "Item List" holds it (plain or cursed)
    Collectible, // owned when "Game List" holds its flag; the store hands over a prize actor
    Exit,        // leaves the store
};

enum class Delivery {
    Fall,       // the prize falls from where it is shown onto the shopper
    OntoPlayer, // the prize is put where the shopper stands
};

struct Row {
    int y = 0; // the cursor's y on this row
    Kind kind = Kind::Exit;
    int rowActor = 0;              // shows "Sold Out" once the row is owned
    std::string good;              // Good: the plain name tested at start ("Coin" for "Cursed Coin" too)
    std::string item;              // Good: the "Item List" text bought; Collectible: the "Game List" flag
    int listPosition = 0;          // Good: where the item is inserted into "Item List"
    int price = 0;
    std::string priceText;
    double priceX = 0;
    std::string soldOutText;
    double soldOutX = 0;
    std::string picture = "Blank"; // actor 32's animation while the row is on offer
    bool chimesTwice = false;      // the purchase sound plays once more (the "Coin" rows)
    int prize = 0;                 // Collectible: the prize actor
    Delivery delivery = Delivery::Fall;
};

struct Layout {
    int music = 0;
    std::string visited;
    std::string greeting, thanks;
    double talkX = 0, talkY = 0; // also the height of every row's line
    std::string exitText;
    double exitX = 0;
    int downLimit = 0; // the largest cursor y from which "down" still moves
    std::vector<int> menuActors;
    std::vector<Row> rows; // in menu order; the last one is the exit
};

// Whether "Item List" holds the good under its plain or its cursed name.
bool goodOwned(const std::string& good);

// The row of a good: `item` is what buying it enters into "Item List" (the
// plain or the cursed name of `good`), shown by the plain good's picture;
// the "Coin" good chimes twice.
Row goodRow(int y, int rowActor, const std::string& good, const std::string& item, int listPosition, int price,
            const std::string& priceText, const std::string& soldOutText, double soldOutX);
// The exit row at `y`.
Row exitRow(int y);

} // namespace store

class StoreFrame : public brisane::SceneScript {
public:
    double _CoinsNeeded = 0;
    bool _CanPurchase = false;
    bool _Intro = true;

    template <class C> static void declareStore(brisane::ScriptBuilder<C>& b);

    static constexpr int SHOPPER = 3, CURSOR = 30, PICTURE = 32;
    static constexpr int TALK_FONT = 1650;
    static constexpr int SOUND_BOUGHT = 495, SOUND_REFUSED = 854;
    static constexpr double PRICE_X = 120; // where every price line is drawn
    static constexpr double STAND_X = 80, MENU_OPEN_X = 230, PICTURE_OPEN_X = 80, CLOSED_X = 400;
    static constexpr double PAUSE_MS = 2000;

protected:
    virtual const store::Layout& layout() const = 0;
    // The store's own step on leaving, after the shopper turns to go.
    virtual void leaveExtra() {}

    // The start-up steps, which each store runs in its own order.
    void anchorPicture();
    void walkShopperInFromLeft(); // "Walk Right"
    void playMusic();
    void markOwnedGoods();
    void markOwnedCollectibles();
    void scheduleIntroEnd();
    void recordVisit();
    // Registrations: the keeper's talk (drawing), then the shopping listeners
    // (walking, "down", the menu's place, "up", "action1").
    void registerTalk();
    void registerShopping();

    // The row the cursor stands on exactly, or null.
    const store::Row* rowUnderCursor();
    bool owned(const store::Row& row);

private:
    void walkShopperIn();
    void showStoreMenu();
    void moveCursorDown(bool pressed);
    void moveCursorUp(bool pressed);
    void drawStoreTalk(brisane::G& g);
    void buyAtCursor(bool pressed);
    void buy(const store::Row& row);
    void deliver(const store::Row& row);
    void leave();
    bool keysAct(bool pressed);
};

template <class C> void StoreFrame::declareStore(brisane::ScriptBuilder<C>& b)
{
    b.attribute("Coins Needed", "_CoinsNeeded", own<C>(&StoreFrame::_CoinsNeeded))
        .attribute("Can Purchase", "_CanPurchase", own<C>(&StoreFrame::_CanPurchase))
        .attribute("Intro", "_Intro", own<C>(&StoreFrame::_Intro));
}

} // namespace scripts
