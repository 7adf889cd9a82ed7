#include "game/scenes/towns/SceneEvents_76.h"

#include "engine/models/Actor.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

namespace {

using store::Delivery;
using store::Kind;

store::Row good(int y, int actor, const char* name, int position, int price, const char* priceText, double priceX)
{
    store::Row r;
    r.y = y;
    r.kind = Kind::Good;
    r.rowActor = actor;
    r.good = r.item = r.picture = name;
    r.listPosition = position;
    r.price = price;
    r.priceText = priceText;
    r.priceX = priceX;
    r.soldOutText = "(sold_out_of>that_one!)";
    r.soldOutX = 80;
    r.chimesTwice = r.good == "Coin";
    return r;
}

store::Row collectible(int y, int actor, const char* flag, int price, const char* priceText, const char* soldOutText,
                       double soldOutX, int prize, Delivery delivery)
{
    store::Row r;
    r.y = y;
    r.kind = Kind::Collectible;
    r.rowActor = actor;
    r.item = flag;
    r.price = price;
    r.priceText = priceText;
    r.priceX = 120;
    r.soldOutText = soldOutText;
    r.soldOutX = soldOutX;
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
        good(30, 23, "Big Coin", 1, 5, "(>_@5_)", 120),
        good(60, 24, "Coin", 2, 20, "(>@20_)", 120),
        good(90, 26, "Lantern", 3, 100, "(>@100)", 120),
        good(120, 27, "Pepper", 4, 1, "(>_@1__)", 120),
        collectible(150, 28, "Neko58", 50, "(>@50_)", "(no_more>of_those)", 80, SceneEvents_76::CAT_PRIZE,
                    Delivery::Fall),
        collectible(180, 29, "Tape26", 10, "(>@10_)", "(i_sold_the>rest_to_a_dj)", 60, SceneEvents_76::TAPE_PRIZE,
                    Delivery::Fall),
        collectible(210, 31, "Bone04", 500, "(>@500)", "(that's_gone>forever)", 80, SceneEvents_76::BONE_PRIZE,
                    Delivery::OntoPlayer),
    };
    store::Row exit;
    exit.y = 240;
    l.rows.push_back(exit);
    return l;
}

} // namespace

const store::Layout& SceneEvents_76::layout() const
{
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
    for (int prize : {TAPE_PRIZE, CAT_PRIZE, BONE_PRIZE})
        if (const auto a = getActor(prize)) a->makeAlwaysSimulate(true);
    recordVisit();

    registerTalk();
    for (const store::Row& row : layout().rows)
        if (row.kind == store::Kind::Collectible)
            addWhenDrawingListener(nullptr, [this, &row] { showPrizeOnRow(row); });
    registerShopping();
}

void SceneEvents_76::showPrizeOnRow(const store::Row& row)
{
    if (!_CanPurchase || progress::listHas(progress::GameList, row.item)) return;
    const auto prize = getActor(row.prize);
    const auto cursor = getActor(CURSOR);
    if (!prize || !cursor) return;
    prize->setX(PRIZE_X);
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
