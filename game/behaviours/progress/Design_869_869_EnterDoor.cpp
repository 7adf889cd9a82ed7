/*
 * Moves the player between a door and a room inside one scene, by setting coordinates and pausing
 * the engine around the move. Two listeners start a passage, the "up" key at the door and the
 * arrival in the exit region, and both raise _Transitioning, play the overlay and pause. Each then
 * leaves two timers: one ends the pause after 1000 ms, the other clears _Transitioning after 2000
 * ms.
 */
#include "game/behaviours/progress/Design_869_869_EnterDoor.h"

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "game/behaviours/SharedNames.h"
#include "game/behaviours/progress/DoorPassage.h"

namespace scripts {

void Design_869_869_EnterDoor::init()
{
    set(_EnterSymbol, createEnterSymbol(*this));
    addKeyStateListener("up", [this](bool pressed) {
        // _Transitioning outlasts the pause by a second: after a press at 0 ms, play resumes at
        // 1000 ms, but another "up" at 1500 ms is still ignored.
        if (!pressed || !isInRegion(_Player, _Doorregion) || theEngine().isPaused() || _Transitioning) return;
        set(_Transitioning, true);
        overlayStep(DOOR_OVERLAY_TYPE, "Animating");
        theEngine().pause();
        runResumeTask(
            1000,
            [this] {
                // The move comes before unpause(), so the player is already in the room when play
                // goes on.
                _Player->setX(_RoomX);
                _Player->setY(_RoomY);
                _Player->setActorValue(actor_value::FacingRight, true);
                _Player->setAnimation("Idle Right");
                theEngine().unpause();
            },
            actor);
        runResumeTask(2000, [this] { set(_Transitioning, false); }, actor);
    });
    addActorEntersRegionListener(_ExitRegion, [this](std::shared_ptr<brisane::Actor> entering) {
        // Compares pointers, so only the very actor held in _Player triggers the way back.
        if (entering != _Player) return;
        set(_Transitioning, true);
        overlayStep(DOOR_OVERLAY_TYPE, "Animating");
        theEngine().pause();
        // With the door actor at (300, 200) the player lands at (320, 260); the move is made at
        // once and only the timers below wait.
        _Player->setX(actor->getX() + 20);
        _Player->setY(actor->getY() + 60);
        runResumeTask(1000, unpauseOnTimer(), actor);
        runResumeTask(2000, [this] { set(_Transitioning, false); }, actor);
    });
    holdPauseMenusWhileTransitioning(*this);
    addWhenUpdatedListener(nullptr, [this] { updateEnterSymbol(_Player, _Doorregion, _EnterSymbol); });
}

const fw::ClassInfo& Design_869_869_EnterDoor::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_869_869_EnterDoor")
                                          .attribute("Player", BR_MEMBER(_Player))
                                          .attribute("Door region", BR_MEMBER(_Doorregion))
                                          .attribute("Room X", BR_MEMBER(_RoomX))
                                          .attribute("Room Y", BR_MEMBER(_RoomY))
                                          .attribute("Exit Region", BR_MEMBER(_ExitRegion))
                                          .attribute("Returned X", BR_MEMBER(_ReturnedX))
                                          .attribute("Returned Y", BR_MEMBER(_ReturnedY))
                                          .attribute("Transitioning", BR_MEMBER(_Transitioning))
                                          .attribute("Pushing Right", BR_MEMBER(_Pushing))
                                          .attribute("Pushing Left", BR_MEMBER(_PushingLeft))
                                          .attribute("Up Displayed", BR_MEMBER(_UpDisplayed))
                                          .attribute("EnterSymbol", BR_MEMBER(_EnterSymbol))
                                          .build();
    return info;
}

} // namespace scripts
