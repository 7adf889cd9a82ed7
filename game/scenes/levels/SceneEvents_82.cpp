/*
 * Sets up a level scene that can be entered afresh or from scene 83, and tells the two apart by
 * the stored PlayerX. init() first uses that position to choose music and restart place, then
 * starts a chain of timers that release actors through drop(), and finally adds the coin test and
 * the exits. SceneEvents_83 writes the PlayerX and Checkpoint values that matter here.
 */
#include "game/scenes/levels/SceneEvents_82.h"

#include "engine/models/Actor.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;

namespace {
constexpr int kMusic = 1327;
constexpr int kSecondScene = 83;
constexpr int kRestartActor = 497, kDropCentre = 10;
constexpr int kDroppedType = 2365, kMovedAwayType = 487;
constexpr double kMusicBelowX = 8800, kRewriteAboveX = 8600, kRewrittenX = 8170;
constexpr double kRestartOffset = 30;
constexpr double kCoinsToClear = 11;
constexpr double kFadeSeconds = 1;
} // namespace

// The slot ends up holding the new actor, or null when there is none. x is relative to actor 10:
// with it at 1000, a dx of -100 drops at 900; if its callback is not run, dx alone is the x.
void SceneEvents_82::drop(std::shared_ptr<Actor>& slot, double dx, double yVelocity)
{
    double x = dx;
    withActor(kDropCentre, [&x](Actor& c) { x += c.getX(); });
    createRecycledActor(getActorType(kDroppedType), x, 0, FRONT);
    set(slot, getLastCreatedActor());
    if (!slot) return;
    slot->makeAlwaysSimulate();
    slot->setYVelocity(yVelocity);
}

void SceneEvents_82::init()
{
    startLevel();
    resetCoins();
    // "Player X" carries where the level was left: the music goes on when
    // coming back from the second scene.
    if (isNumber(progress::PlayerX) && numberOf(progress::PlayerX) < kMusicBelowX) loopMusic(kMusic);
    // Scene 83 leaves 8820, which is not below 8800 and so starts no music, but is above 8600 and
    // so becomes 8170. The 500 ms wait lets the 100 ms timer below read 8820 first, giving actor
    // 497 an x of 8790.
    if (isNumber(progress::PlayerX) && numberOf(progress::PlayerX) > kRewriteAboveX)
        runLater(500, [] { setGameAttribute(progress::PlayerX, kRewrittenX); });
    if (checkpointSet())
        runLater(100, [] {
            withActor(kRestartActor, [](Actor& a) {
                a.setX(numberOf(progress::PlayerX) - kRestartOffset);
                a.setY(numberOf(progress::PlayerY) - kRestartOffset);
            });
        });
    // The drops, chained: 5.75 s, 6.5 s, 6.9 s and 7.25 s after the start.
    runLater(5000, [this] {
        runLater(750, [this] {
            drop(_CoinOne, 150, 6);
            runLater(750, [this] {
                drop(_CoinTwo, 200, 5);
                // Both remaining timers count from the second drop, not from each other.
                runLater(400, [this] { drop(_CoinThree, -100, 4); });
                runLater(750, [this] { drop(_Coin04, -200, 7); });
            });
        });
    });
    addWhenDrawingListener(nullptr, [] {
        // Exactly 11 coins are enough. The move is repeated on every draw, so the actors are held
        // at the bottom.
        if (!isNumber(progress::Coin) || numberOf(progress::Coin) < kCoinsToClear) return;
        forEachLiveActorOfType(kMovedAwayType, [](Actor& a) { a.setY(getSceneHeight()); });
    });
    addExitToMap(*this, 0);
    onPlayerEnters(*this, 1, [](std::shared_ptr<Actor>) {
        pause();
        // Cleared on the way out; SceneEvents_83 sets it to true again on the way back here.
        setGameAttribute(progress::Checkpoint, false);
        switchScene(kSecondScene, createFadeOut(kFadeSeconds, 0), createFadeIn(kFadeSeconds, 0));
    });
}

const fw::ClassInfo& SceneEvents_82::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_82")
                                          .attribute("Raining", BR_MEMBER(_Raining))
                                          .attribute("Rain Count", BR_MEMBER(_RainCount))
                                          .attribute("Coin 01", BR_MEMBER(_CoinOne))
                                          .attribute("Coin 02", BR_MEMBER(_CoinTwo))
                                          .attribute("Coin 03", BR_MEMBER(_CoinThree))
                                          .attribute("Coin 04", BR_MEMBER(_Coin04))
                                          .attribute("Coin 05", BR_MEMBER(_Coin05))
                                          .build();
    return info;
}

} // namespace scripts
