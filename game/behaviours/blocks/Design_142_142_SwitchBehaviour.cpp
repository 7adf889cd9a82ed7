/*
 * Turns contacts from above into a pressed state, the pressed state into an animation, and the
 * animation into the movement of a linked block. Collision listeners raise _Collided, and the
 * first update listener moves it into _Colliding and clears it. The second picks the switch's
 * animation from _Colliding, and the third reads that animation to play the cutscene and call
 * lowerBlock() or raiseBlock().
 */
#include "game/behaviours/blocks/Design_142_142_SwitchBehaviour.h"

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/SharedNames.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"

namespace scripts {

namespace {
// One listener is registered for each of these groups, and all of them raise the same flag, so
// several objects on the switch count as one press.
constexpr int kPressingGroups[] = {PLAYER_GROUP, 4, 8};
constexpr int kSpringBackMs = 100;
constexpr int kBlockDownMs = 1000, kResumeMs = 2000;
constexpr int kLowerSound = 494, kRaiseSound = 493, kSoundChannel = 4;
} // namespace

void Design_142_142_SwitchBehaviour::init()
{
    set(_UpSoundPlayed, true);
    actor->makeAlwaysSimulate(true);
    set(_CutsceneTwoPlayed, true);
    actor->moveToBottom();
    for (int group : kPressingGroups)
        addCollisionListener(actor, [this, group](std::shared_ptr<brisane::Collision> event) {
            if (isInGroup(event->otherActor, group) && event->thisFromTop) set(_Collided, true);
        });
    // A contact counts for one update only: the switch stays pressed just as long as new contacts
    // keep raising _Collided.
    addWhenUpdatedListener(nullptr, [this] {
        set(_Colliding, _Collided);
        set(_Collided, false);
    });
    addWhenUpdatedListener(nullptr, [this] {
        if (_Colliding) {
            actor->setAnimation(_Swithcdown);
            return;
        }
        // The state is tested again when the task comes due. If contact ends at 0 ms and returns
        // at 60 ms, the task due at 100 ms finds _Colliding true and leaves the switch down.
        runLater(kSpringBackMs, [this] {
            if (!_Colliding) actor->setAnimation(_SwitchUp);
        }, actor);
    });
    addWhenUpdatedListener(nullptr, [this] {
        const std::string shown = actor->getAnimation();
        // _Cutscene is set at once and not cleared here, so later presses skip the camera move and
        // the pause.
        if (shown == _Swithcdown && !_Cutscene) {
            set(_Cutscene, true);
            if (_TenguBlock) theEngine().cameraFollow(_TenguBlock, true, true);
            pause();
            // Both behaviours are disabled here and enabled again in the resume task; a name added
            // to one place must be added to the other.
            disableBehaviorForScene(behavior_name::Pause);
            disableBehaviorForScene(behavior_name::PauseWithItems);
            runLater(kBlockDownMs, [this] { lowerBlock(); }, actor);
            runLater(kResumeMs, [this] {
                unpause();
                enableBehaviorForScene(behavior_name::Pause);
                enableBehaviorForScene(behavior_name::PauseWithItems);
                set(_CutsceneTwoPlayed, false);
            }, actor);
        }
        if (shown == _Swithcdown && _Cutscene) lowerBlock();
        // Only raising waits for the engine to be unpaused; lowering has no such test, so the
        // block can go down while the cutscene holds the game.
        if (shown == _SwitchUp && !theEngine().isPaused()) raiseBlock();
    });
}

bool Design_142_142_SwitchBehaviour::heard()
{
    return (_TenguBlock && _TenguBlock->isOnScreen()) || actor->isOnScreen();
}

void Design_142_142_SwitchBehaviour::lowerBlock()
{
    if (_TenguBlock) _TenguBlock->setAnimation("Down");
    // This runs on every update while the switch is down, so the flag limits the sound to one.
    // Each method clears the other's flag, which readies the opposite sound.
    if (_DownSoundPlayed) return;
    set(_DownSoundPlayed, true);
    // The flag is already set by now, so a move made off screen does not sound late when the block
    // comes into view.
    if (heard()) playSoundOnChannel(getSound(kLowerSound), kSoundChannel);
    set(_UpSoundPlayed, false);
}

void Design_142_142_SwitchBehaviour::raiseBlock()
{
    if (_TenguBlock) _TenguBlock->setAnimation("Up");
    if (_UpSoundPlayed) return;
    set(_UpSoundPlayed, true);
    if (heard()) playSoundOnChannel(getSound(kRaiseSound), kSoundChannel);
    set(_DownSoundPlayed, false);
}

const fw::ClassInfo& Design_142_142_SwitchBehaviour::staticClassInfo()
{
    // The quoted names are separate from the member names: "Switch Down" fills _Swithcdown and
    // "Cutscene One Played" fills _Cutscene.
    static const fw::ClassInfo info = declare<Self>("scripts.Design_142_142_SwitchBehaviour")
                                          .attribute("Switch Up", BR_MEMBER(_SwitchUp))
                                          .attribute("Switch Down", BR_MEMBER(_Swithcdown))
                                          .attribute("Collided", BR_MEMBER(_Collided))
                                          .attribute("Colliding", BR_MEMBER(_Colliding))
                                          .attribute("Tengu Block", BR_MEMBER(_TenguBlock))
                                          .attribute("Cutscene One Played", BR_MEMBER(_Cutscene))
                                          .attribute("Cutscene Two Played", BR_MEMBER(_CutsceneTwoPlayed))
                                          .attribute("Up Sound Played", BR_MEMBER(_UpSoundPlayed))
                                          .attribute("Down Sound Played", BR_MEMBER(_DownSoundPlayed))
                                          .build();
    return info;
}

} // namespace scripts
