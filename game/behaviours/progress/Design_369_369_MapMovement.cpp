/*
 * Turns held controls into a velocity, once per update. The tests form one chain, so at most one
 * direction acts in an update, and the order of the tests settles which one wins when several are
 * held.
 */
#include "game/behaviours/progress/Design_369_369_MapMovement.h"

#include "engine/models/Actor.h"

namespace scripts {

void Design_369_369_MapMovement::init()
{
    addWhenUpdatedListener(nullptr, [this] {
        // With Left and Down both held, only this branch runs and the y speed is not touched.
        // Because a branch sets one axis, going from Right straight to Down at speed 5 gives y 5
        // while x stays 5, and the actor moves diagonally until an update finds no control held.
        if (isKeyDown(_Left)) actor->setXVelocity(-_WalkSpeed);
        else if (isKeyDown(_Right)) actor->setXVelocity(_WalkSpeed);
        else if (isKeyDown(_Down)) actor->setYVelocity(_WalkSpeed);
        else if (isKeyDown(_Up)) actor->setYVelocity(-_WalkSpeed);
        else {
            // The only place where both axes are cleared; without it the last speed would remain
            // after the controls are released.
            actor->setXVelocity(0);
            actor->setYVelocity(0);
        }
    });
}

const fw::ClassInfo& Design_369_369_MapMovement::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_369_369_MapMovement")
                                          .attribute("Left", BR_MEMBER(_Left))
                                          .attribute("Right", BR_MEMBER(_Right))
                                          .attribute("Up", BR_MEMBER(_Up))
                                          .attribute("Down", BR_MEMBER(_Down))
                                          .attribute("Up Walk", BR_MEMBER(_UpWalk))
                                          .attribute("Down Walk", BR_MEMBER(_DownWalk))
                                          .attribute("Down Idle", BR_MEMBER(_DownIdle))
                                          .attribute("Left Walk", BR_MEMBER(_LeftWalk))
                                          .attribute("Left Idle", BR_MEMBER(_LeftIdle))
                                          .attribute("Up Idle", BR_MEMBER(_UpIdle))
                                          .attribute("Right Walk", BR_MEMBER(_RightWalk))
                                          .attribute("Right Idle", BR_MEMBER(_RightIdle))
                                          .attribute("Walk Speed", BR_MEMBER(_WalkSpeed))
                                          .build();
    return info;
}

} // namespace scripts
