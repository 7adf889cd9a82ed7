/*
 * Supplies the shared house-door code with what is particular to this house. The cover holds a
 * delay and four callbacks: show the cover layer, hide it, bring extra actors along with a door,
 * and leave for the goal scene. After init has registered it, the door code decides when each one
 * runs.
 */
#include "game/scenes/levels/SceneEvents_25.h"

#include "engine/models/Actor.h"
#include "game/scenes/levels/HouseDoors.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;
using brisane::Script;

namespace {
constexpr int kMusic = 379;
constexpr int kByID = 0;
constexpr const char* kCoverLayer = "3";
constexpr double kCoverInSeconds = 1.5, kCoverOutSeconds = 1;
constexpr double kDelayMs = 3000;
constexpr int kPlayerType = 0;
constexpr double kGoalFadeSeconds = 1.5;
constexpr int kWhite = 0xFFFFFF;

// Door 4 also brings actors 263 and 260 along while 263 lives.
constexpr int kMovingDoor = 4;
constexpr int kCompanion = 263, kSecond = 260;
constexpr double kCompanionX = 330, kSecondX = 380;

const HouseCover& cover()
{
    // A static, so a reference to it stays valid after init returns. The callbacks capture nothing
    // and look actors up when they run, so no actor pointer is carried from one visit to the next.
    static const HouseCover c{
        kDelayMs,
        [] { Script::fadeTileLayerTo(kByID, kCoverLayer, 1, kCoverInSeconds); },
        [] { Script::fadeTileLayerTo(kByID, kCoverLayer, 0, kCoverOutSeconds); },
        [](const HouseDoor& door) {
            if (door.region != kMovingDoor) return;
            const auto companion = Script::getActor(kCompanion);
            if (!companion || !companion->isAlive()) return;
            companion->setX(kCompanionX);
            withActor(kSecond, [](Actor& a) { a.setX(kSecondX); });
        },
        [](const HouseDoor& door) {
            holdHousePlayer(door);
            // The player for the goal scene is requested at the door's arrival point before the
            // switch is asked for.
            Script::createActorInNextScene(Script::getActorType(kPlayerType), door.arriveX, door.arriveY,
                                           Script::FRONT);
            Script::switchScene(HOUSE_GOAL_SCENE, Script::createFadeOut(kGoalFadeSeconds, kWhite),
                                Script::createFadeIn(kGoalFadeSeconds, kWhite));
        },
    };
    return c;
}
} // namespace

void SceneEvents_25::init()
{
    resetCoins();
    loopMusic(kMusic);
    addHouseDoors(*this, cover());
}

const fw::ClassInfo& SceneEvents_25::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_25").build();
    return info;
}

} // namespace scripts
