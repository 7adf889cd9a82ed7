/*
 * Runs a shop whose state is held in two flags. While _Intro is set the greeting shows; a timer
 * then clears it and sets _CanPurchase, which opens the menu and lets the keys act. Buying clears
 * _CanPurchase until a second timer restores it, and leaving clears it for the walk out. Lines,
 * rows and prices come from the derived store's layout(), and the cursor actor's y is the only
 * record of the selected row.
 */
#include "game/scenes/towns/StoreFrame.h"

#include <algorithm>

#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/behaviours/progress/SwitchToMapScene.h"
#include "game/scenes/towns/TownScenes.h"

namespace scripts {

namespace {
constexpr const char* kSoldOut = "Sold Out";
constexpr const char* kBlank = "Blank";
constexpr const char* kWalkRight = "Walk Right";
constexpr const char* kWalkLeft = "Walk Left";
constexpr double kWalkSpeed = 10;
constexpr double kPrizeFallSpeed = 10;
constexpr double kUpFrom = 50; // "up" moves while the cursor's y is at least this
constexpr double kMusicFadeSeconds = 2.0;
} // namespace

// Either name counts, so a player holding "Cursed Coin" also owns "Coin" and is not offered it
// again.
bool store::goodOwned(const std::string& good)
{
    return progress::listHas(progress::ItemList, good) || progress::listHas(progress::ItemList, "Cursed " + good);
}

store::Row store::goodRow(int y, int rowActor, const std::string& good, const std::string& item, int listPosition,
                         int price, const std::string& priceText, const std::string& soldOutText, double soldOutX)
{
    Row r;
    r.y = y;
    r.kind = Kind::Good;
    r.rowActor = rowActor;
    // The plain name doubles as the picture's animation name, so the picture actor needs an
    // animation called exactly that.
    r.good = r.picture = good;
    r.item = item;
    r.listPosition = listPosition;
    r.price = price;
    r.priceText = priceText;
    r.priceX = StoreFrame::PRICE_X;
    r.soldOutText = soldOutText;
    r.soldOutX = soldOutX;
    r.chimesTwice = good == "Coin";
    return r;
}

// The remaining fields keep their defaults, among them Kind::Exit, which is what makes this the
// exit.
store::Row store::exitRow(int y)
{
    Row r;
    r.y = y;
    return r;
}

// ---- start-up -------------------------------------------------------------------------

void StoreFrame::anchorPicture()
{
    if (const auto picture = getActor(PICTURE)) picture->anchorToScreen();
}

void StoreFrame::walkShopperInFromLeft()
{
    if (const auto shopper = getActor(SHOPPER)) shopper->setAnimation(kWalkRight);
}

void StoreFrame::playMusic()
{
    loopSoundOnChannel(getSound(layout().music), MUSIC_CHANNEL);
}

// More than decoration: owned() judges a good by this animation and not by "Item List". A store
// selling goods has to run this step before the menu opens, or goods already held would be on sale
// again.
void StoreFrame::markOwnedGoods()
{
    for (const store::Row& row : layout().rows)
        if (row.kind == store::Kind::Good && store::goodOwned(row.good))
            if (const auto a = getActor(row.rowActor)) a->setAnimation(kSoldOut);
}

void StoreFrame::markOwnedCollectibles()
{
    for (const store::Row& row : layout().rows)
        if (row.kind == store::Kind::Collectible && progress::listHas(progress::GameList, row.item))
            if (const auto a = getActor(row.rowActor)) a->setAnimation(kSoldOut);
}

void StoreFrame::scheduleIntroEnd()
{
    // Both flags change in one callback. Clearing _Intro on its own first would let a frame show
    // the thanks before anything was bought.
    runLater(PAUSE_MS, [this] {
        set(_CanPurchase, true);
        set(_Intro, false);
    });
}

void StoreFrame::recordVisit()
{
    // The check keeps repeated visits from adding the same entry again.
    if (!progress::listHas(progress::GameList, layout().visited)) progress::append(progress::GameList, layout().visited);
}

void StoreFrame::registerTalk()
{
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) {
        if (g) drawStoreTalk(*g);
    });
}

void StoreFrame::registerShopping()
{
    addWhenUpdatedListener(nullptr, [this] { walkShopperIn(); });
    addKeyStateListener("down", [this](bool pressed) { moveCursorDown(pressed); });
    addWhenUpdatedListener(nullptr, [this] { showStoreMenu(); });
    addKeyStateListener("up", [this](bool pressed) { moveCursorUp(pressed); });
    addKeyStateListener("action1", [this](bool pressed) { buyAtCursor(pressed); });
}

// ---- rows ---------------------------------------------------------------------------------

const store::Row* StoreFrame::rowUnderCursor()
{
    const auto cursor = getActor(CURSOR);
    if (!cursor) return nullptr;
    const double y = cursor->getY();
    // The match is exact, so row heights must be ones the cursor's steps of MENU_ROW land on.
    // Between rows the result is null, and then nothing is drawn or bought. The pointer leads into
    // layout().rows, so the layout must outlive its use.
    for (const store::Row& row : layout().rows)
        if (row.y == y) return &row;
    return nullptr;
}

// Goods are judged by their row actor's animation, collectibles by their flag in "Game List". The
// exit is never owned.
bool StoreFrame::owned(const store::Row& row)
{
    switch (row.kind) {
    case store::Kind::Good: {
        const auto a = getActor(row.rowActor);
        return a && a->getAnimation() == kSoldOut;
    }
    case store::Kind::Collectible: return progress::listHas(progress::GameList, row.item);
    case store::Kind::Exit: break;
    }
    return false;
}

// ---- listeners ----------------------------------------------------------------------------

void StoreFrame::walkShopperIn()
{
    const auto shopper = getActor(SHOPPER);
    if (!shopper) return;
    paceByAnimation(shopper, {{kWalkRight, kWalkSpeed}, {kWalkLeft, -kWalkSpeed}});
    // Stops the walk in by snapping back, for example from 83 to 80. On the way out "Walk Left"
    // takes her below 80, where this test no longer holds her.
    if (shopper->getX() > STAND_X) {
        shopper->setXVelocity(0);
        shopper->setX(STAND_X);
        shopper->setAnimation("Idle Right");
    }
}

// The menu is closed by moving its actors to x 400. Their y is untouched, so the cursor is still
// on the same row when the menu reopens.
void StoreFrame::showStoreMenu()
{
    const double menuX = _CanPurchase ? MENU_OPEN_X : CLOSED_X;
    if (const auto picture = getActor(PICTURE)) picture->setX(_CanPurchase ? PICTURE_OPEN_X : CLOSED_X);
    if (const auto cursor = getActor(CURSOR)) cursor->setX(menuX);
    for (int id : layout().menuActors)
        if (const auto a = getActor(id)) a->setX(menuX);
}

bool StoreFrame::keysAct(bool pressed)
{
    return pressed && !isTransitioning() && _CanPurchase;
}

void StoreFrame::moveCursorDown(bool pressed)
{
    const double limit = layout().downLimit;
    if (keysAct(pressed)) stepCursor(getActor(CURSOR), MENU_ROW, [limit](double y) { return y <= limit; });
}

void StoreFrame::moveCursorUp(bool pressed)
{
    // The test is on the y before the step: from 50 the cursor still moves up to 20, and from 20
    // it stays.
    if (keysAct(pressed)) stepCursor(getActor(CURSOR), -MENU_ROW, [](double y) { return y >= kUpFrom; });
}

// Besides drawing, this keeps the picture and _CoinsNeeded in step with the highlighted row. The
// exit row leaves _CoinsNeeded at its last value.
void StoreFrame::drawStoreTalk(brisane::G& g)
{
    if (const auto font = getFont(TALK_FONT)) g.setFont(font);
    const store::Layout& l = layout();
    if (_Intro) g.drawString(l.greeting, l.talkX, l.talkY);
    // Also true once the shopper is leaving, so the thanks accompany her out.
    if (!_CanPurchase && !_Intro) g.drawString(l.thanks, l.talkX, l.talkY);
    if (!_CanPurchase) return;
    const store::Row* row = rowUnderCursor();
    if (!row) return;
    const auto picture = getActor(PICTURE);
    if (row->kind == store::Kind::Exit) {
        g.drawString(l.exitText, l.exitX, l.talkY);
        if (picture) picture->setAnimation(kBlank);
    } else if (owned(*row)) {
        set(_CoinsNeeded, 0.0);
        g.drawString(row->soldOutText, row->soldOutX, l.talkY);
        if (picture) picture->setAnimation(kBlank);
    } else {
        set(_CoinsNeeded, double(row->price));
        g.drawString(row->priceText, row->priceX, l.talkY);
        if (picture) picture->setAnimation(row->picture);
    }
}

void StoreFrame::buyAtCursor(bool pressed)
{
    if (!keysAct(pressed)) return;
    const store::Row* row = rowUnderCursor();
    if (!row) return;
    if (row->kind == store::Kind::Exit) {
        leave();
        return;
    }
    // The price is the row's own, not whatever the last drawn frame left in
    // "Coins Needed": a key pressed before the first draw, or together with a
    // cursor move, still pays for the row it buys.
    if (asNumber(getGameAttribute(progress::TotalCoin)) < row->price || owned(*row)) {
        playSound(getSound(SOUND_REFUSED));
        return;
    }
    buy(*row);
}

// Clearing _CanPurchase early makes keysAct() reject further presses until the timer at the end,
// so one purchase cannot run into the next.
void StoreFrame::buy(const store::Row& row)
{
    if (row.chimesTwice) playSound(getSound(SOUND_BOUGHT));
    set(_CanPurchase, false);
    if (row.kind == store::Kind::Good) {
        fw::ArrayPtr items = progress::list(progress::ItemList);
        if (!items) {
            items = fw::newArray();
            setGameAttribute(progress::ItemList, items);
        }
        // The position is clamped to the list: 5 in a list of three inserts at the end, and a
        // negative one at the front.
        const auto at = std::min<std::size_t>(std::size_t(std::max(row.listPosition, 0)), items->size());
        items->insert(items->begin() + std::ptrdiff_t(at), fw::Dynamic(row.item));
    } else {
        deliver(row); // the prize records its own flag when the shopper picks it up
    }
    // The price moves from one total to the other, so the two together stay the same.
    progress::addTo(progress::TotalCoin, -row.price);
    progress::addTo(progress::CoinsSpent, row.price);
    // For a good this also records the ownership that owned() reads when the menu reopens.
    if (const auto a = getActor(row.rowActor)) a->setAnimation(kSoldOut);
    playSound(getSound(SOUND_BOUGHT));
    runLater(PAUSE_MS, [this] { set(_CanPurchase, true); });
}

void StoreFrame::deliver(const store::Row& row)
{
    const auto prize = getActor(row.prize);
    if (!prize) return;
    if (row.delivery == store::Delivery::Fall) {
        // Only the speed is set here; the prize falls from wherever it already stands.
        prize->setYVelocity(kPrizeFallSpeed);
    } else if (const auto shopper = getActor(SHOPPER)) {
        prize->setX(shopper->getX());
        prize->setY(shopper->getY());
    }
}

void StoreFrame::leave()
{
    set(_CanPurchase, false);
    // The animation is what moves her, as walkShopperIn() turns it into a speed of -10.
    if (const auto shopper = getActor(SHOPPER)) shopper->setAnimation(kWalkLeft);
    // Runs before the save starts, so progress changed by the store's own step is already in
    // place.
    leaveExtra();
    fadeOutSoundOnChannel(MUSIC_CHANNEL, kMusicFadeSeconds);
    playSound(getSound(SOUND_REFUSED));
    saveGame(progress::SaveFile, [](bool) { switchToMapScene(); });
}

} // namespace scripts
