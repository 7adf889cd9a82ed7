/*
 * Moves the player between doors on a key press. The key listener starts the overlays, pauses the
 * engine and schedules two tasks: one places the player and unpauses, the other ends the passage.
 * _Transitioning spans all of it and keeps a second press from starting another, while a separate
 * update listener looks after the enter symbol.
 */
#include "game/behaviours/progress/Design_1076_1076.h"

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "game/behaviours/SharedNames.h"
#include "game/behaviours/progress/DoorPassage.h"

namespace scripts {

namespace {
constexpr double kRegionSize = 20;
} // namespace

void Design_1076_1076::init()
{
    // The region has to be fetched right after its creation, since the call returns the latest
    // one. A door at (300, 200) asks for a 20 by 20 region at (320, 260).
    createBoxRegion(actor->getX() + 20, actor->getY() + 60, kRegionSize, kRegionSize);
    set(_Doorregion, getLastCreatedRegion());
    set(_EnterSymbol, createEnterSymbol(*this));
    addKeyStateListener("up", [this](bool pressed) {
        // Key releases, presses away from the door, presses in a paused game and presses during a
        // passage are all ignored.
        if (!pressed || !isInRegion(_Player, _Doorregion) || theEngine().isPaused() || _Transitioning) return;
        set(_Transitioning, true);
        overlayStep(HOUSE_OVERLAY_TYPE, "Animating");
        overlayStep(DOOR_OVERLAY_TYPE, "Animating");
        theEngine().pause();
        // This task ends the pause set just above, so it must be of a kind that runs while the
        // engine is paused.
        runResumeTask(
            1000,
            [this] {
                // Without an exit door the player stays in place, but the stop, facing and
                // animation below still apply. An exit at (500, 200) puts the player at (510,
                // 260).
                if (_ExitDoor) {
                    _Player->setX(_ExitDoor->getX() + 10);
                    _Player->setY(_ExitDoor->getY() + 60);
                }
                // Speed kept from before the pause would carry the player away from the exit once
                // the engine runs again.
                _Player->setXVelocity(0);
                _Player->setYVelocity(0);
                _Player->setActorValue(actor_value::FacingRight, _FacingRight);
                _Player->setAnimation(_IdleDirection);
                theEngine().unpause();
            },
            actor);
        // Counted from the key press, as is the 1000 ms task, so "up" stays ignored for about half
        // a second after the player arrives.
        runResumeTask(1500, [this] { set(_Transitioning, false); }, actor);
    });
    holdPauseMenusWhileTransitioning(*this);
    addWhenUpdatedListener(nullptr, [this] { updateEnterSymbol(_Player, _Doorregion, _EnterSymbol); });
}

// The strings are the attribute names and need not match the members: "Pushing Right" is bound to
// _Pushing.
const fw::ClassInfo& Design_1076_1076::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_1076_1076")
                                          .attribute("Player", BR_MEMBER(_Player))
                                          .attribute("Door region", BR_MEMBER(_Doorregion))
                                          .attribute("Room X", BR_MEMBER(_RoomX))
                                          .attribute("Room Y", BR_MEMBER(_RoomY))
                                          .attribute("Returned X", BR_MEMBER(_ReturnedX))
                                          .attribute("Returned Y", BR_MEMBER(_ReturnedY))
                                          .attribute("Transitioning", BR_MEMBER(_Transitioning))
                                          .attribute("Pushing Right", BR_MEMBER(_Pushing))
                                          .attribute("Pushing Left", BR_MEMBER(_PushingLeft))
                                          .attribute("Idle Direction", BR_MEMBER(_IdleDirection))
                                          .attribute("Facing Right?", BR_MEMBER(_FacingRight))
                                          .attribute("Exit Door", BR_MEMBER(_ExitDoor))
                                          .attribute("Region Created", BR_MEMBER(_RegionCreated))
                                          .attribute("Up Displayed", BR_MEMBER(_UpDisplayed))
                                          .attribute("EnterSymbol", BR_MEMBER(_EnterSymbol))
                                          .build();
    return info;
}

} // namespace scripts
