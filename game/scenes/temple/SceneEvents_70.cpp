/*
 * Builds the room from the frame's separate steps, in the order runFrame uses, because its exit
 * needs a transition of its own. Goal, win and yokai handling stay with TempleRoom.
 */
#include "game/scenes/temple/SceneEvents_70.h"

#include "engine/Engine.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "game/scenes/temple/TempleExits.h"

namespace scripts {

namespace {
constexpr int kPlayer = 27, kGoal = 571, kYokai = 580, kExit = 1;
constexpr int kWhite = 0xFFFFFF;
constexpr const char* kFlag = "Temple 06 BEAT";
constexpr const char* kBanner = "(ippondata_unlocked!)";
constexpr const char* kWalk = "Right";
} // namespace

void SceneEvents_70::init()
{
    startRoom();
    placeYokai(kYokai, false, kFlag);
    listenForGoal(kPlayer, kGoal);
    // Stands in for listenForExit, which would leave under black circles. The pause comes before
    // the two-second fades, and no flag is recorded or game saved on this way out.
    addActorEntersRegionListener(getRegion(kExit), [](std::shared_ptr<brisane::Actor> a) {
        if (!temple::isPlayer(a)) return;
        theEngine().pause();
        fadeOutForAllSounds(2.0);
        switchScene(temple::HALLWAY_SCENE, createFadeOut(2.0, kWhite), createFadeIn(2.0, kWhite));
    });
    listenForYokai(kPlayer, kYokai, kWalk);
    drawBanner(kBanner);
    listenForLevelOver(kFlag);
}

const fw::ClassInfo& SceneEvents_70::staticClassInfo()
{
    static const fw::ClassInfo info = frameInfo<Self>("scripts.SceneEvents_70");
    return info;
}

} // namespace scripts
