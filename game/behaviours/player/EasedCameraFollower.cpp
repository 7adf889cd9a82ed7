/*
 * Drives a camera through an actor that chases a stored goal point, with the view centred on that
 * actor. Derived classes supply the goal, and may supply the target, through virtual methods
 * called from the step listeners registered in init.
 */
#include "game/behaviours/player/EasedCameraFollower.h"

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "game/behaviours/SharedNames.h"

namespace scripts {

void EasedCameraFollower::init()
{
    // Comes first because the set-up below reads the target.
    chooseStartTarget();
    actor->makeAlwaysSimulate();
    // Every step below needs the target; a follower without one only keeps
    // the view on itself.
    if (_TargetActor) {
        _TargetActor->disableBehavior(behavior_name::CameraFollowPlayer);
        if (startsOnTarget()) {
            actor->setX(_TargetActor->getX());
            actor->setY(_TargetActor->getY());
        }
        set(_PlayerX, _TargetActor->getXCenter());
        set(_PlayerY, _TargetActor->getYCenter());
    }
    measureScreenDiagonal();

    // Registered before aim(), so it uses the goal set in the previous step; init fills in the
    // first one.
    addWhenUpdatedListener(nullptr, [this] { follow(_PlayerX, _PlayerY); });
    addWhenUpdatedListener(nullptr, [this] {
        if (_TargetActor) aim();
    });
    // Asked once at set-up; a later change of answer has no effect.
    if (choosesTarget()) addWhenUpdatedListener(nullptr, [this] { chooseTarget(); });
    addWhenUpdatedListener(nullptr, [this] {
        theEngine().moveCamera(actor->getXCenter() + _XOffset, actor->getYCenter() + _YOffset);
    });
    addWhenUpdatedListener(nullptr, [this] {
        // Strictly below: a target exactly at the scene height keeps the camera running.
        if (!_TargetActor || !(_TargetActor->getScreenY() > getSceneHeight())) return;
        disableThisBehavior();
        recycleActor(actor);
    });
    listenForTargetContact();
}

} // namespace scripts
