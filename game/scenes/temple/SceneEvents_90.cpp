/*
 * Combines the shared room frame with moving actors, a pursuer and an exit that saves. Each mover
 * has its own update listener, driven by a row of the table and by delayed tasks that send it off
 * again. The pursuer waits above the scene until a region wakes it. Both ways out zero the coin
 * count before saving.
 */
#include "game/scenes/temple/SceneEvents_90.h"

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/temple/TempleExits.h"

namespace scripts {

namespace {
constexpr int kPlayer = 27, kGoal = 696, kYokai = 772, kPursuerRegion = 1, kExit = 2, kAlwaysOn = 695;
constexpr const char* kFlag = "Temple 08 BEAT";
constexpr const char* kBanner = "(tanuki_tsuki_unlocked!)";
constexpr const char* kWalk = "Right";
constexpr double kPursuerY = 140, kPursuerSpeed = 4, kPursuerAlpha = 0.8, kPursuerFadeSeconds = 2.0;
} // namespace

// Columns follow Mover: actor, bottom, top, waitMs, rise, fall, restartY. Y grows downwards, so
// bottom is the larger limit and rise is negative. Actor 649 stops at 340, waits 2000 ms, jumps to
// 300 and rises at -10 to 140, where it waits again before falling at 50.
const SceneEvents_90::Mover SceneEvents_90::MOVERS[10] = {
    {551, 220, 100, 2000, -20, 50, 0}, {552, 220, 120, 2000, -20, 50, 0}, {566, 260, 230, 2000, -50, 50, 0},
    {570, 240, 160, 2000, -20, 50, 0}, {571, 240, 140, 2000, -20, 50, 0}, {576, 240, 170, 2000, -50, 50, 0},
    {649, 340, 140, 2000, -10, 50, 300}, {650, 340, 140, 2000, -10, 50, 300}, {652, 180, 80, 500, -10, 10, 0},
    {653, 90, 70, 500, -10, 10, 0},
};

void SceneEvents_90::init()
{
    startRoom();
    for (int id : {PURSUER, kAlwaysOn})
        if (const auto a = getActor(id)) a->makeAlwaysSimulate(true);
    placeYokai(kYokai, true, kFlag);
    // Capturing the row by reference works because MOVERS is static and outlives the listeners and
    // their delayed tasks; a local copy would not.
    for (const Mover& m : MOVERS) addWhenUpdatedListener(nullptr, [this, &m] { cycleVerticalMover(m); });
    addActorEntersRegionListener(getRegion(kPursuerRegion),
                                 [this](std::shared_ptr<brisane::Actor> a) { wakePursuerOnRegion(a); });
    // The true silences all sounds before the fanfare, including the pursuer's loop if it is
    // running.
    listenForGoal(kPlayer, kGoal, true);
    addActorEntersRegionListener(getRegion(kExit),
                                 [this](std::shared_ptr<brisane::Actor> a) { leaveToHallwaySceneClearingCoins(a); });
    listenForYokai(kPlayer, kYokai, kWalk);
    drawBanner(kBanner);
    listenForLevelOver(kFlag, true);
}

// Actor 551 is caught at y 221 or more and put back on 220 with no speed. The next update sees
// 220, below the catch, so no second task is queued during the wait. It then leaves at -20 and is
// caught again at 99 or less. Moving a limit without its one-pixel margin would queue a task on
// every update.
void SceneEvents_90::cycleVerticalMover(const Mover& m)
{
    const auto a = getActor(m.actor);
    if (!a) return;
    a->makeAlwaysSimulate(true);
    // Held exactly on a limit, one pixel inside the catch: one task per arrival.
    if (a->getY() >= m.bottom + 1) {
        a->setYVelocity(0);
        a->setY(m.bottom);
        // The task holds the actor's shared pointer, so the object still exists when the wait
        // ends.
        runLater(m.waitMs, [a, &m] {
            if (m.restartY != 0) a->setY(m.restartY);
            a->setYVelocity(m.rise);
        });
    }
    if (a->getY() <= m.top - 1) {
        a->setYVelocity(0);
        a->setY(m.top);
        runLater(m.waitMs, [a, &m] { a->setYVelocity(m.fall); });
    }
}

void SceneEvents_90::wakePursuerOnRegion(const std::shared_ptr<brisane::Actor>& a)
{
    const auto pursuer = getActor(PURSUER);
    // A negative y marks the pursuer as still asleep. Waking sets y to 140, so entering the region
    // again does not restart its movement or music while it stays at 0 or below on the screen.
    if (!temple::isPlayer(a) || !pursuer || pursuer->getY() >= 0) return;
    pursuer->setAnimation("Right");
    pursuer->setY(kPursuerY);
    pursuer->setXVelocity(kPursuerSpeed);
    pursuer->fadeTo(kPursuerAlpha, kPursuerFadeSeconds);
    loopSoundOnChannel(getSound(PURSUER_MUSIC), temple::MUSIC_CHANNEL);
}

void SceneEvents_90::leaveToHallwaySceneClearingCoins(const std::shared_ptr<brisane::Actor>& a)
{
    if (!temple::isPlayer(a)) return;
    theEngine().pause();
    fadeOutForAllSounds(2.0);
    // The coins were counted into "Total Coin" as they were picked up.
    setGameAttribute(progress::Coin, 0);
    // Saving after the coins are zeroed keeps the old count out of the save; the hallway follows
    // from the callback.
    saveGame(progress::SaveFile, [](bool) { temple::switchToHallwaySceneSlowly(); });
}

const fw::ClassInfo& SceneEvents_90::staticClassInfo()
{
    static const fw::ClassInfo info = frameInfo<Self>("scripts.SceneEvents_90");
    return info;
}

} // namespace scripts
