/*
 * Drives the puzzle scene through timers and one region listener. _GameInSession separates the
 * countdown from play: startPlay() raises it and endGame() lowers it, while the wisp timer runs
 * from the start and checks it on each tick. The script makes only the first piece and the first
 * dummy row; later pieces come from the landing piece and later rows from the block creator.
 */
#include "game/behaviours/blocks/Design_611_611_PuzzleGameBehaviourSingle.h"

#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "engine/models/Sound.h"
#include "engine/models/Region.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/blocks/PuzzleBoard.h"

namespace scripts {

using namespace puzzle;

namespace {
constexpr int kBannerMs = 2000, kPlayMs = 4000, kWispPeriodMs = 4000, kSecondWispMs = 2000, kReloadMs = 4000;
constexpr double kBannerX = 180, kBannerY = 100;
// The wisps start at opposite sides and drift towards each other, at x velocities of 1 and -1.
constexpr double kWispLeftX = 120, kWispRightX = 260, kWispPitch = 20;
constexpr int kMusicChannel = 1;
constexpr double kFadeSeconds = 1;

void createWisp(double x, double xVelocity)
{
    using brisane::Script;
    // The random row from 1 to 6 times the pitch of 20 puts a wisp at a y from 20 to 120.
    Script::createRecycledActor(Script::getActorType(WISP), x, kWispPitch * Script::randomInt(1, 6), Script::MIDDLE);
    if (auto wisp = Script::getLastCreatedActor()) wisp->setXVelocity(xVelocity);
}
} // namespace

void Design_611_611_PuzzleGameBehaviourSingle::init()
{
    // The block creator lays a row only after it has climbed to its limit, so without this call
    // the board would begin empty.
    createDummyRow();
    runLater(kBannerMs, guard([this] {
        playSound(getSound(START_JINGLE));
        createRecycledActor(getActorType(BANNER), kBannerX, kBannerY, FRONT);
        runLater(kPlayMs, [this] { startPlay(); });
    }));
    // The timer starts now, not with play. A tick at 4 seconds still falls before the start at 6
    // and is dropped, so the first pair comes at 8 seconds.
    runPeriodically(kWispPeriodMs, guard([this] { sendWisps(); }));
    addActorEntersRegionListener(_GameOver, [this](std::shared_ptr<brisane::Actor> entering) {
        // Other actors may enter the region as well; only those in the block group end the game.
        if (isInGroup(entering, BLOCK_GROUP)) endGame();
    });
}

void Design_611_611_PuzzleGameBehaviourSingle::startPlay()
{
    set(_GameInSession, true);
    loopSoundOnChannel(_LevelMusic, kMusicChannel);
    // Each later piece is made at the start x of the one before it, so PIECE_X set here decides
    // the middle of the reachable columns for the whole game.
    createRecycledActor(getActorType(PIECE), PIECE_X, PIECE_Y, FRONT);
}

void Design_611_611_PuzzleGameBehaviourSingle::sendWisps()
{
    if (!_GameInSession) return;
    createWisp(kWispLeftX, 1);
    runLater(kSecondWispMs, [] { createWisp(kWispRightX, -1); });
}

void Design_611_611_PuzzleGameBehaviourSingle::endGame()
{
    stopAllSounds();
    set(_GameInSession, false);
    // Recycling the creator stops new rows, and recycling the dummies stops them from turning into
    // real blocks. The real blocks already on the board are not removed here and stay in view
    // until the scene reloads.
    recycleActor(_BlockCreator);
    recycleActor(_Lift);
    recycleLiveActorsOfType(DUMMY);
    recycleLiveActorsOfType(PIECE);
    runLater(kReloadMs, [] { reloadCurrentScene(createFadeOut(kFadeSeconds, 0), createFadeIn(kFadeSeconds, 0)); });
}

const fw::ClassInfo& Design_611_611_PuzzleGameBehaviourSingle::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_611_611_PuzzleGameBehaviourSingle")
                                          .attribute("Game In Session", BR_MEMBER(_GameInSession))
                                          .attribute("Level Music", BR_MEMBER(_LevelMusic))
                                          .attribute("Block 1", BR_MEMBER(_Block1))
                                          .attribute("Game Over", BR_MEMBER(_GameOver))
                                          .attribute("Starting X", BR_MEMBER(_StartingX))
                                          .attribute("Block Creator", BR_MEMBER(_BlockCreator))
                                          .attribute("Lift", BR_MEMBER(_Lift))
                                          .build();
    return info;
}

} // namespace scripts
