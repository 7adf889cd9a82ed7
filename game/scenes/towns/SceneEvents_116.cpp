/*
 * Describes a store as data and starts it on the shared frame: badStore() fills the layout with
 * texts, positions and rows, and init() runs the frame's steps. layout() hands out the same object
 * each time, and leaveExtra() adds this store's own touch to leaving.
 */
#include "game/scenes/towns/SceneEvents_116.h"

#include "engine/models/Actor.h"

namespace scripts {

namespace {

// The name is passed on twice, plain and with the prefix: "Coin" also yields "Cursed Coin", so the
// two variants stay paired by spelling.
store::Row cursed(int y, int actor, const char* good, int position, int price, const char* priceText,
                  const char* soldOutText, double soldOutX)
{
    return store::goodRow(y, actor, good, std::string("Cursed ") + good, position, price, priceText, soldOutText,
                          soldOutX);
}

store::Layout badStore()
{
    store::Layout l;
    l.music = 2412;
    l.visited = "Visited Akaname";
    l.greeting = "(i_gots>cheap_stuff!)";
    l.thanks = "(>thankssss!)";
    l.talkX = 120;
    l.talkY = 80;
    l.exitText = "(bath_is>delicioussss!_try?)";
    l.exitX = 80;
    l.downLimit = 130;
    // The first four ids match the goods' actors in row order; 25 comes last, as the exit row
    // does.
    l.menuActors = {23, 24, 26, 27, 25};
    l.rows = {
        cursed(30, 23, "Big Coin", 1, 1, "(_@1_>)", "(ssssold_out>ssorry!)", 80),
        cursed(60, 24, "Coin", 2, 5, "(_@5>)", "(nothing>ssorry!)", 90),
        cursed(90, 26, "Lantern", 3, 25, "(@25>)", "(ssssold_out>ssorry!)", 80),
        cursed(120, 27, "Pepper", 4, 0, "(free>)", "(wass_it_that>good?!)", 80),
        store::exitRow(150),
    };
    return l;
}

} // namespace

const store::Layout& SceneEvents_116::layout() const
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const store::Layout l = badStore();
    return l;
}

void SceneEvents_116::init()
{
    anchorPicture();
    recordVisit();
    walkShopperInFromLeft();
    playMusic();
    markOwnedGoods();
    scheduleIntroEnd();
    registerTalk();
    registerShopping();
}

void SceneEvents_116::leaveExtra()
{
    if (const auto keeper = getActor(KEEPER)) keeper->setAnimation("Sink");
}

const fw::ClassInfo& SceneEvents_116::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.SceneEvents_116");
        declareStore(b);
        return b.build();
    }();
    return info;
}

} // namespace scripts
