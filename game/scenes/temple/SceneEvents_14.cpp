/*
 * Sets up a challenge room whose win is walked out rather than handled by the base class's goal
 * and level-over listeners. An update listener watches for the goal and drives the player right;
 * entering the beat region then records the flag, saves and switches to the hallway.
 */
#include "game/scenes/temple/SceneEvents_14.h"

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/temple/TempleExits.h"

namespace scripts {

namespace {
constexpr int kPlayer = 1, kGoal = 685, kYokai = 774, kExit = 0, kBeatRegion = 2;
constexpr double kWalkOutSpeed = 10;
constexpr const char* kFlag = "Temple 05 BEAT";
constexpr const char* kBanner = "(kawa_akago_unlocked!)";
constexpr const char* kWalk = "Walk Right";
} // namespace

void SceneEvents_14::init()
{
    startRoom();
    placeYokai(kYokai, false, kFlag);
    // Stands in for listenForGoal and listenForLevelOver, which the sibling rooms call; the ending
    // here comes from the beat region instead.
    addWhenUpdatedListener(nullptr, [this] { walkOutOnPassingGoal(); });
    listenForExit(kExit);
    addActorEntersRegionListener(getRegion(kBeatRegion),
                                 [this](std::shared_ptr<brisane::Actor> a) { recordTempleBeatOnExit(a); });
    listenForYokai(kPlayer, kYokai, kWalk);
    drawBanner(kBanner);
}

// Every step past the goal: the player keeps walking right, in control of
// nothing, until the beat region ends the visit.
void SceneEvents_14::walkOutOnPassingGoal()
{
    if (!reached(kPlayer, kGoal)) return;
    set(_LevelOver, true);
    const auto p = getActor(kPlayer);
    // Controls, animation and speed are applied again at each update past the goal, so the walk
    // holds until the region is reached. A positive x speed moves the player right.
    takeControlsAway(*p, true);
    p->setAnimation("Walk Right");
    p->setXVelocity(kWalkOutSpeed);
}

void SceneEvents_14::recordTempleBeatOnExit(const std::shared_ptr<brisane::Actor>& a)
{
    // The region does not check _LevelOver: the player's entry alone counts as the win.
    if (!temple::isPlayer(a)) return;
    theEngine().pause();
    fadeOutForAllSounds(2.0);
    temple::recordFlag(kFlag); // once, however often the room is won
    // The switch waits for the save's callback, and the flag is set before the save begins. The
    // callback ignores its result, so the player leaves either way.
    saveGame(progress::SaveFile, [](bool) { temple::switchToHallwaySceneSlowly(); });
}

const fw::ClassInfo& SceneEvents_14::staticClassInfo()
{
    // levelOver and playerUnlocked add their attributes to the builder, so they must run before
    // build().
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.SceneEvents_14");
        b.attribute("NekoNumber", BR_MEMBER(_NekoNumber));
        levelOver(b);
        playerUnlocked(b);
        return b.build();
    }();
    return info;
}

} // namespace scripts
