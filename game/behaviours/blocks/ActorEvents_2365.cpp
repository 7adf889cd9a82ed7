/*
 * Combines three listeners: player contact and leaving the scene both set y to 0, while updates
 * wrap x by a fixed step.
 */
#include "game/behaviours/blocks/ActorEvents_2365.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"

namespace scripts {

namespace {
constexpr double kWrap = 550;
} // namespace

void ActorEvents_2365::init()
{
    addCollisionListener(actor, sparkleAndResetOnPlayerContact(this));
    addActorPositionListener(actor, [this](bool, bool, bool, bool leftScene) {
        if (leftScene) actor->setY(0);
    });
    addWhenUpdatedListener(nullptr, [this] {
        // Screen x is tested but scene x is moved: with the view still, -101 becomes 449 and 501
        // becomes -49, both inside the limits, so one jump is enough.
        if (actor->getScreenX() < -100) actor->setX(actor->getX() + kWrap);
        if (actor->getScreenX() > 500) actor->setX(actor->getX() - kWrap);
    });
}

const fw::ClassInfo& ActorEvents_2365::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_2365").build();
    return info;
}

} // namespace scripts
