/*
 * Carries the actor along by copying a platform's velocity, using two flags to pass contacts from
 * the collision listener to the update step. The listener raises _HitPlatform and remembers the
 * platform; the step moves that flag into _OnPlatform and lowers it again. A contact therefore
 * counts for one step, and riding goes on only while new contacts keep arriving.
 */
#include "game/behaviours/player/Design_22_22_RidePlatforms.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "engine/models/Group.h"

namespace scripts {

void Design_22_22_RidePlatforms::init()
{
    addWhenUpdatedListener(nullptr, [this] { step(); });
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        // Contacts at the sides or the top do not count, so brushing against a platform does not
        // carry the actor.
        if (!c->thisFromBottom) return;
        if (internalGetGroup(c->otherActor, c->otherShape, c) != _PlatformActorGroup) return;
        set(_HitPlatform, true);
        set(_PlatformActor, actor->getLastCollidedActor());
    });
}

void Design_22_22_RidePlatforms::step()
{
    set(_OnPlatform, _HitPlatform);
    set(_HitPlatform, false);
    if (!_OnPlatform) return;
    // A held control leaves the velocity alone; copying the platform's here would overwrite the
    // walking or jumping speed.
    for (const auto* key : {&_RightKey, &_LeftKey, &_JumpKey})
        if (isKeyDown(*key)) return;
    // The remembered platform outlives its contact, so it may have been removed by the time it is
    // read.
    if (!_PlatformActor || !_PlatformActor->isAlive()) return;
    actor->setXVelocity(_PlatformActor->getXVelocity());
    actor->setYVelocity(_PlatformActor->getYVelocity());
}

const fw::ClassInfo& Design_22_22_RidePlatforms::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_22_22_RidePlatforms")
                                          .attribute("On Platform?", BR_MEMBER(_OnPlatform))
                                          .attribute("Hit Platform?", BR_MEMBER(_HitPlatform))
                                          .attribute("Platform Actor Group", BR_MEMBER(_PlatformActorGroup))
                                          .attribute("Platform Actor", BR_MEMBER(_PlatformActor))
                                          .attribute("Left Key", BR_MEMBER(_LeftKey))
                                          .attribute("Right Key", BR_MEMBER(_RightKey))
                                          .attribute("Jump Key", BR_MEMBER(_JumpKey))
                                          .build();
    return info;
}

} // namespace scripts
