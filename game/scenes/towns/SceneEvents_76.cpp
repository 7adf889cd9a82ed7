/*
 * Describes the store as a layout of plain goods, collectibles and an exit, then starts it on the
 * shared frame. The frame's steps come first in init(); the store adds one drawing listener for
 * each collectible row, which places that row's prize actor according to the cursor. Those
 * listeners keep references to rows, so they depend on layout() returning one lasting object.
 */
#include "game/scenes/towns/SceneEvents_76.h"

#include "engine/models/Actor.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

namespace {

using store::Delivery;
using store::Kind;

constexpr const char* kGoodSoldOut = "(sold_out_of>that_one!)";

// Starts from an ordinary row with an empty good name and position 0, then overrides what differs:
// the kind, the picture, the prize actor and how it is delivered.
store::Row collectible(int y, int actor, const char* flag, int price, const char* priceText, const char* soldOutText,
                       double soldOutX, int prize, Delivery delivery)
{
    store::Row r = store::goodRow(y, actor, "", flag, 0, price, priceText, soldOutText, soldOutX);
    r.kind = Kind::Collectible;
    r.picture = "Blank"; // the prize itself is shown instead
    r.prize = prize;
    r.delivery = delivery;
    return r;
}

store::Layout itemStore()
{
    store::Layout l;
    l.music = 1640;
    l.visited = "Visited Tesso";
    l.greeting = "(>hello_hello!)";
    l.thanks = "(>thank_you!)";
    l.talkX = 120;
    l.talkY = 90;
    l.exitText = "(leaving_so<soon?)";
    l.exitX = 80;
    l.downLimit = 220;
    l.menuActors = {23, 24, 26, 27, 28, 29, 31, 25};
    l.rows = {
        store::goodRow(30, 23, "Big Coin", "Big Coin", 1, 5, "(>_@5_)", kGoodSoldOut, 80),
        store::goodRow(60, 24, "Coin", "Coin", 2, 20, "(>@20_)", kGoodSoldOut, 80),
        store::goodRow(90, 26, "Lantern", "Lantern", 3, 100, "(>@100)", kGoodSoldOut, 80),
        store::goodRow(120, 27, "Pepper", "Pepper", 4, 1, "(>_@1__)", kGoodSoldOut, 80),
        collectible(150, 28, "Neko58", 50, "(>@50_)", "(no_more>of_those)", 80, SceneEvents_76::CAT_PRIZE,
                    Delivery::Fall),
        collectible(180, 29, "Tape26", 10, "(>@10_)", "(i_sold_the>rest_to_a_dj)", 60, SceneEvents_76::TAPE_PRIZE,
                    Delivery::Fall),
        collectible(210, 31, "Bone04", 500, "(>@500)", "(that's_gone>forever)", 80, SceneEvents_76::BONE_PRIZE,
                    Delivery::OntoPlayer),
        store::exitRow(240),
    };
    return l;
}

} // namespace

const store::Layout& SceneEvents_76::layout() const
{
    // Static because init() hands references to its rows to listeners; a layout built anew on each
    // call would leave them dangling.
    static const store::Layout l = itemStore();
    return l;
}

void SceneEvents_76::init()
{
    anchorPicture();
    walkShopperInFromLeft();
    playMusic();
    markOwnedGoods();
    markOwnedCollectibles();
    scheduleIntroEnd();
    // The prizes wait at y -40, outside the picture, and are kept simulated there as well.
    for (int prize : {TAPE_PRIZE, CAT_PRIZE, BONE_PRIZE})
        if (const auto a = getActor(prize)) a->makeAlwaysSimulate(true);
    recordVisit();

    registerTalk();
    // Filtering by kind means a new collectible row gets its listener without further changes
    // here.
    for (const store::Row& row : layout().rows)
        if (row.kind == store::Kind::Collectible)
            addWhenDrawingListener(nullptr, [this, &row] { showPrizeOnRow(row); });
    registerShopping();
}

void SceneEvents_76::showPrizeOnRow(const store::Row& row)
{
    // Returning before any move leaves the prize where it is, so while purchases are closed, or
    // once its flag is recorded, this no longer pulls it back to the menu.
    if (!_CanPurchase || progress::listHas(progress::GameList, row.item)) return;
    const auto prize = getActor(row.prize);
    const auto cursor = getActor(CURSOR);
    if (!prize || !cursor) return;
    prize->setX(PRIZE_X);
    // With the cursor at 150 the cat stands at y 80 while the tape and the bone, whose rows are
    // 180 and 210, go to -40.
    prize->setY(cursor->getY() == row.y ? PRIZE_SHOWN_Y : PRIZE_HIDDEN_Y);
}

const fw::ClassInfo& SceneEvents_76::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.SceneEvents_76");
        declareStore(b);
        return b.build();
    }();
    return info;
}

} // namespace scripts
