/*
 * Sets up a challenge room from the base class's steps and adds a shower of coins. At start the
 * coins are kept simulated; the player's first entry into the shower region then gives them all a
 * downward speed. _CoinsStarted is the state that makes this happen once.
 */
#include "game/scenes/temple/SceneEvents_104.h"

#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "game/scenes/temple/TempleExits.h"

namespace scripts {

namespace {
constexpr int kPlayer = 24, kGoal = 191, kYokai = 190, kShowerRegion = 1, kExit = 0;
constexpr int kCoinType = 1325, kLoneCoin = 216;
constexpr double kFallSpeed = 6;
constexpr const char* kFlag = "Temple 07 BEAT";
constexpr const char* kBanner = "(nekomata-kun_unlocked!)";
constexpr const char* kWalk = "Right";

// Every live coin of the room, in the engine's order, then the lone one.
template <class F> void forEachCoin(F&& f)
{
    if (const auto all = brisane::Script::getActorsOfType(brisane::Script::getActorType(kCoinType))) {
        const auto coins = *all; // a copy: the engine's list may change under us
        for (const auto& c : coins)
            if (c && !c->dead && !c->recycled) f(*c);
    }
    // Fetched by ID, without the dead and recycled checks above. A coin that is also of the type
    // would be visited twice, so f should be harmless to repeat, as setting a fixed value is.
    if (const auto lone = brisane::Script::getActor(kLoneCoin)) f(*lone);
}
} // namespace

void SceneEvents_104::init()
{
    // Always simulated, so that the coins keep falling off the screen.
    forEachCoin([](brisane::Actor& c) { c.makeAlwaysSimulate(true); });
    startRoom();
    placeYokai(kYokai, false, kFlag);
    addActorEntersRegionListener(getRegion(kShowerRegion),
                                 [this](std::shared_ptr<brisane::Actor> a) { startCoinShower(a); });
    listenForExit(kExit);
    listenForYokai(kPlayer, kYokai, kWalk);
    listenForGoal(kPlayer, kGoal);
    drawBanner(kBanner);
    listenForLevelOver(kFlag);
}

void SceneEvents_104::startCoinShower(const std::shared_ptr<brisane::Actor>& a)
{
    // Other actors entering the region are ignored, and so is the player's return: a second run
    // would reset the speed of coins already falling.
    if (!temple::isPlayer(a) || _CoinsStarted) return;
    set(_CoinsStarted, true);
    // Positive y points down the screen, so 6 makes the coins fall.
    forEachCoin([](brisane::Actor& c) { c.setYVelocity(kFallSpeed); });
}

const fw::ClassInfo& SceneEvents_104::staticClassInfo()
{
    // A lambda builds the record because the two helpers add their attributes to the builder
    // between declare() and build().
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.SceneEvents_104");
        b.attribute("Coins Started", BR_MEMBER(_CoinsStarted))
            .attribute("Fade Time", BR_MEMBER(_FadeTime))
            .attribute("Time Before Reload", BR_MEMBER(_TimeBeforeReload));
        playerUnlocked(b);
        levelOver(b);
        return b.build();
    }();
    return info;
}

} // namespace scripts
