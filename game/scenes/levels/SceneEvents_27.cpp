/*
 * Gives the shared house-door code a cover made of an animated actor. Each door move restarts that
 * animation, and an update listener watches its frames to take walking from the player and give it
 * back. Leaving holds the animation between those two frames and passes the arrival x on through a
 * game attribute.
 */
#include "game/scenes/levels/SceneEvents_27.h"

#include "engine/graphics/SheetAnimation.h"
#include "engine/models/Actor.h"
#include "game/behaviours/SharedNames.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/levels/HouseDoors.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;
using brisane::Script;

namespace {
constexpr int kMusic = 979;
constexpr int kPit = 25;
constexpr int kDoorAnimation = 306;
constexpr double kDelayMs = 1000;
constexpr double kSoundFadeSeconds = 1, kGoalFadeSeconds = 1.5;
constexpr int kWhite = 0xFFFFFF;
// An exit holds the door animation on this frame for longer than the fade,
// so that walking is not given back before the scene changes.
constexpr int kHeldFrame = 13, kHeldMs = 10000;
constexpr int kStopWalkingFrame = 1, kWalkAgainFrame = 19;

// Door 5 brings actor 260 along.
constexpr int kMovingDoor = 5;
constexpr int kSecond = 260;
constexpr double kSecondX = 380;

void restartDoorAnimation()
{
    withActor(kDoorAnimation, [](Actor& a) { a.setCurrentFrame(0); });
}

const HouseCover& cover()
{
    // The third entry is null because nothing has to be undone when the cover ends: the animation
    // simply runs on.
    static const HouseCover c{
        kDelayMs,
        restartDoorAnimation,
        nullptr,
        [](const HouseDoor& door) {
            if (door.region == kMovingDoor) withActor(kSecond, [](Actor& a) { a.setX(kSecondX); });
        },
        [](const HouseDoor& door) {
            Script::fadeOutForAllSounds(kSoundFadeSeconds);
            withActor(kDoorAnimation, [](Actor& a) {
                // Starting from frame 0 takes the animation through frame 1, where walking is
                // switched off, before it reaches the hold. Ten seconds on frame 13 outlast the
                // 1.5 second fade-out, so frame 19 is not reached in time.
                a.setCurrentFrame(0);
                if (a.currAnimation) a.currAnimation->setFrameDuration(kHeldFrame, kHeldMs);
            });
            holdHousePlayer(door);
            // Stored before the switch because the goal scene reads it while starting; the cast
            // drops any fraction.
            Script::setGameAttribute(progress::PlayerX, int(door.arriveX));
            Script::switchScene(HOUSE_GOAL_SCENE, Script::createFadeOut(kGoalFadeSeconds, kWhite),
                                Script::createFadeIn(kGoalFadeSeconds, kWhite));
        },
    };
    return c;
}
} // namespace

void SceneEvents_27::init()
{
    resetCoins();
    loopMusic(kMusic);
    addPitRegion(*this, kPit);
    addHouseDoors(*this, cover());
    addWhenUpdatedListener(nullptr, [] {
        const auto door = getActor(kDoorAnimation), player = getActor(HOUSE_PLAYER);
        if (!door || !player) return;
        // The frames are compared for equality on each update. Between frame 1 and frame 19
        // neither line acts, so walking stays off.
        if (door->getCurrentFrame() == kStopWalkingFrame) player->disableBehavior(behavior_name::Walking);
        if (door->getCurrentFrame() == kWalkAgainFrame) player->enableBehavior(behavior_name::Walking);
    });
}

const fw::ClassInfo& SceneEvents_27::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_27").build();
    return info;
}

} // namespace scripts
