/*
 * Places the player and one other actor by progress, and keeps doing so while the level runs. The
 * draw listener compares the coins with kWarps until the checkpoint is set; the update listener
 * acts only once it is set, so the two do not act under the same state.
 */
#include "game/scenes/levels/SceneEvents_6.h"

#include "engine/models/Actor.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;

namespace {
constexpr int kMusic = 749;
constexpr int kPlayer = 415, kMoved = 440;
constexpr const char* kTape = "Tape16";

// Before any checkpoint, enough coins hold the player at a place further on.
struct CoinWarp {
    double moreThan, x, y;
};
// Both rows are tested in turn and the later one wins: 5 or 6 coins give (120, 840), while 7 pass
// both tests and end at (160, 440). Keep the thresholds rising.
constexpr CoinWarp kWarps[] = {{4, 120, 840}, {6, 160, 440}};
} // namespace

void SceneEvents_6::init()
{
    startLevel();
    resetCoins();
    playLevelMusic(kMusic);
    restoreCheckpoint(getActor(kPlayer));
    // Tested on every drawn frame.
    addWhenDrawingListener(nullptr, [] {
        for (const CoinWarp& w : kWarps)
            if (isNumber(progress::Coin) && numberOf(progress::Coin) > w.moreThan &&
                !progress::isTrue(progress::Checkpoint))
                withActor(kPlayer, [&w](Actor& p) {
                    p.setX(w.x);
                    p.setY(w.y);
                });
    });
    addWhenUpdatedListener(nullptr, [] {
        if (!progress::listHas(progress::GameList, kTape) && progress::isTrue(progress::Checkpoint))
            withActor(kMoved, [](Actor& a) {
                a.setX(0);
                a.setY(60);
            });
    });
    addExitToMap(*this, 0);
}

const fw::ClassInfo& SceneEvents_6::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_6").build();
    return info;
}

} // namespace scripts
