/*
 * Finds the platform that shares the stream's column, then compares heights with it at each update
 * to pick the animation.
 */
#include "game/behaviours/blocks/GeyserStream.h"

#include "engine/models/Actor.h"

namespace scripts {

namespace {
constexpr double kFlowingDepth = 10;
} // namespace

void GeyserStream::seekPlatformOfType(int typeID)
{
    auto listed = getActorsOfType(getActorType(typeID));
    if (!listed) return;
    // Walks a copy, so a change to the type's list cannot disturb the loop.
    const auto platforms = *listed;
    for (const auto& platform : platforms)
        if (platform && !platform->dead && !platform->recycled && platform->getXCenter() == actor->getXCenter())
            set(_Platform, platform);
}

void GeyserStream::showFlow()
{
    addWhenUpdatedListener(nullptr, [this] {
        if (!_Platform) return;
        // With the platform at y 300, the stream flows from y 310 downwards.
        actor->setAnimation(actor->getY() >= _Platform->getY() + kFlowingDepth ? "Flowing" : "Not Flowing");
    });
}

} // namespace scripts
