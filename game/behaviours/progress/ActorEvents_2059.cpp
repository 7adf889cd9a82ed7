#include "game/behaviours/progress/ActorEvents_2059.h"

#include "engine/behavior/TimedTask.h"
#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

namespace {
constexpr const char* kMapFlag = "Map";
constexpr double kRemoveDelayMs = 200;
} // namespace

void ActorEvents_2059::init()
{
    if (progress::listHas(progress::LevelSpecificList, kMapFlag)) {
        // Removed before it is seen. It listens to nothing: a listener added
        // to a recycled actor would outlive its behaviours in the pool.
        recycleActor(actor);
        actor->setAnimation("Collected");
        return;
    }
    addCollisionListener(actor, [this](std::shared_ptr<brisane::Collision> event) {
        if (!isInGroup(event->otherActor, PLAYER_GROUP) || actor->getAnimation() != "Collectable") return;
        progress::append(progress::LevelSpecificList, kMapFlag);
        actor->setAnimation("Collected");
        runLater(kRemoveDelayMs, recycleSelfOnTimer(this), actor);
    });
}

const fw::ClassInfo& ActorEvents_2059::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_2059")
                                          .attribute("BoneNumber", BR_MEMBER(_TapeNumber))
                                          .build();
    return info;
}

} // namespace scripts
