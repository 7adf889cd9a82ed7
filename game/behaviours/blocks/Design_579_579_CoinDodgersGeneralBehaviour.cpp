/*
 * Runs a two-player match from one shared flag, _GameInSession. init() sets up both players, the
 * counters and the listeners, and a two-stage timer later raises the flag. Raising it frees the
 * players' controls and starts the periodic waves, each of which drops coins and pushes _Level up.
 * A player leaving the screen while the flag is up lowers it again, which freezes both players and
 * leads back to the menu scene.
 */
#include "game/behaviours/blocks/Design_579_579_CoinDodgersGeneralBehaviour.h"

#include <cmath>

#include "engine/graphics/G.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "engine/models/Sound.h"
#include "engine/models/ActorType.h"
#include "game/behaviours/SharedNames.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

namespace {
constexpr int kPlayerTwoType = 1044;
// Both players start at the same height, and the counter and banner positions below are drawn to
// the same screen layout.
constexpr double kPlayerOneX = 60, kPlayerTwoX = 300, kPlayersY = 120;
constexpr int kCounterFont = 818;
constexpr double kCounterOneX = 20, kCounterTwoX = 360, kCounterY = 20;
// The delays are chained, not counted from one origin: the jingle comes at 2000 ms, and the match
// starts 4000 ms after that, at 6000 ms from init().
constexpr int kCountdownMs = 2000, kMatchStartMs = 4000, kWaveMs = 3000, kReturnMs = 5000;
constexpr int kJingle = 1050, kBanner = 1051;
constexpr double kBannerX = 180, kBannerY = 100;
constexpr int kMusicChannel = 1;
constexpr int kCoinType = 212;
constexpr double kCoinColumn = 10;
// Columns are multiplied by kCoinColumn, so coins start at x 30 to 340 in steps of 10.
constexpr int kFirstColumn = 3, kLastColumn = 34;
constexpr double kLevelStep = 0.1;
constexpr int kPlayerTwoLeftBanner = 1053, kPlayerOneLeftBanner = 1055;
constexpr double kResultX = 160, kResultY = 80;
constexpr int kMenuScene = 64;
constexpr double kBlindsSeconds = 1;
} // namespace

void Design_579_579_CoinDodgersGeneralBehaviour::init()
{
    unpause();
    set(_Player1, createRecycledActor(_PlayerOneCharacter, kPlayerOneX, kPlayersY, FRONT));
    set(_Player2, createRecycledActor(getActorType(kPlayerTwoType), kPlayerTwoX, kPlayersY, FRONT));
    if (_Player2) _Player2->setAnimation("Idle Left");
    // The counts live in game attributes, not in this script, so they have to be zeroed for each
    // match. Coin is also the count that the wood and yokai blocks compare with their value.
    setGameAttribute(progress::Coin, 0);
    setGameAttribute(progress::Player2Coin, 0);
    addWhenDrawingListener(nullptr, [](std::shared_ptr<brisane::G> g) {
        g->setFont(getFont(kCounterFont));
        g->drawString(getGameAttribute(progress::Coin).toString(), kCounterOneX, kCounterY);
        g->drawString(getGameAttribute(progress::Player2Coin).toString(), kCounterTwoX, kCounterY);
    });
    // Runs on every update, so a change of _GameInSession reaches the players' controls without
    // any direct call from the code that sets it.
    addWhenUpdatedListener(nullptr, [this] { gatePlayers(); });
    // Has to follow the creation of the players, because watchLeaving() gives up on a null player
    // and does not try again later.
    watchLeaving(_Player2, true);
    watchLeaving(_Player1, false);
    runLater(kCountdownMs, guard([this] {
        playSound(getSound(kJingle));
        createRecycledActor(getActorType(kBanner), kBannerX, kBannerY, FRONT);
        runLater(kMatchStartMs, [this] {
            set(_GameInSession, true);
            loopSoundOnChannel(_LevelMusic, kMusicChannel);
        });
    }));
    // The string must match the name of the field, as it is what ties this listener to the set()
    // in the countdown. Only a change to true starts the waves; the change to false made by
    // endMatch() passes through without effect.
    addPropertyChangeListener("_GameInSession", fw::Dynamic(), [this](fw::Dynamic value) {
        if (value.isBool() && value.asBool()) runPeriodically(kWaveMs, [this] { wave(); });
    });
}

void Design_579_579_CoinDodgersGeneralBehaviour::gatePlayers()
{
    // These behaviours are switched off whether or not the match is running. With DieInPit off, a
    // player who drops out of the screen is left to the position listener, which ends the match.
    for (const auto& p : {_Player1, _Player2})
        if (p) {
            p->disableBehavior(behavior_name::Dust);
            p->disableBehavior(behavior_name::DieInPit);
        }
    if (_Player1) _Player1->disableBehavior(behavior_name::CameraFollowPlayer);
    for (const auto& p : {_Player1, _Player2})
        if (p) {
            // Walking and jumping follow the flag, so the players stand still during the countdown
            // and again once a result is showing.
            if (_GameInSession) {
                p->enableBehavior(behavior_name::Walking);
                p->enableBehavior(behavior_name::Jumping);
            } else {
                p->disableBehavior(behavior_name::Walking);
                p->disableBehavior(behavior_name::Jumping);
            }
        }
}

void Design_579_579_CoinDodgersGeneralBehaviour::wave()
{
    // The standard coin falls in each wave at a fixed speed; only the extra coins have a random
    // one.
    dropCoin(_StandardCoinSpeed);
    set(_Level, _Level + kLevelStep);
    // The column and speed are drawn when the timer fires, not when the wave starts, so two extra
    // coins of one wave differ. With the default limits the speed is a whole number from 2 to 8.
    const auto extraCoin = [this] { dropCoin(randomInt(std::floor(_MinCoinSpeed), std::floor(_MaxCoinSpeed))); };
    // The delays space the coins evenly over the 3000 ms wave: one every 1500 ms here, one every
    // 1000 ms from level 2. Starting at 0, ten steps of 0.1 add up to just under 1 in a double, so
    // the first extra coin belongs to the eleventh wave, not the tenth.
    if (_Level >= 1 && _Level < 2) runLater(1500, extraCoin);
    if (_Level >= 2) {
        runLater(1000, extraCoin);
        runLater(2000, extraCoin);
    }
}

void Design_579_579_CoinDodgersGeneralBehaviour::dropCoin(double ySpeed)
{
    const double x = kCoinColumn * randomInt(kFirstColumn, kLastColumn);
    if (auto coin = createRecycledActor(getActorType(kCoinType), x, 0, FRONT)) coin->setYVelocity(ySpeed);
}

void Design_579_579_CoinDodgersGeneralBehaviour::watchLeaving(const std::shared_ptr<brisane::Actor>& player,
                                                              bool isPlayerTwo)
{
    if (!player) return;
    // Only the second argument, leaving the screen, matters here. The flag is tested when the
    // event arrives, so leaving before the start or after a result does nothing.
    addActorPositionListener(player, [this, isPlayerTwo](bool, bool leftScreen) {
        if (leftScreen && _GameInSession) endMatch(isPlayerTwo);
    });
}

// Lowering the flag comes first in effect: if the other player leaves during the 5 seconds before
// the menu, the listener finds no session and no second banner or scene switch is made.
void Design_579_579_CoinDodgersGeneralBehaviour::endMatch(bool playerTwoLeft)
{
    set(_GameInSession, false);
    stopSoundOnChannel(kMusicChannel);
    disableBehaviorForScene(behavior_name::Pause);
    createRecycledActor(getActorType(playerTwoLeft ? kPlayerTwoLeftBanner : kPlayerOneLeftBanner), kResultX, kResultY,
                        FRONT);
    runLater(kReturnMs,
             [] { switchScene(kMenuScene, createBlindsOut(kBlindsSeconds), createBlindsIn(kBlindsSeconds)); });
}

const fw::ClassInfo& Design_579_579_CoinDodgersGeneralBehaviour::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_579_579_CoinDodgersGeneralBehaviour")
                                          .attribute("Player 1", BR_MEMBER(_Player1))
                                          .attribute("Player 2", BR_MEMBER(_Player2))
                                          .attribute("Game In Session", BR_MEMBER(_GameInSession))
                                          .attribute("Level Music", BR_MEMBER(_LevelMusic))
                                          .attribute("Level", BR_MEMBER(_Level))
                                          .attribute("MaxCoin Speed", BR_MEMBER(_MaxCoinSpeed))
                                          .attribute("Min Coin Speed", BR_MEMBER(_MinCoinSpeed))
                                          .attribute("Standard Coin Speed", BR_MEMBER(_StandardCoinSpeed))
                                          .attribute("Player One Character", BR_MEMBER(_PlayerOneCharacter))
                                          .build();
    return info;
}

} // namespace scripts
