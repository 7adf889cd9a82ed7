/*
 * Compares x with each live actor of type 533 at every draw and sets the animation by side; equal
 * x gives "Solid".
 */
#include "game/behaviours/blocks/ActorEvents_2426.h"

#include "engine/models/Actor.h"

namespace scripts {

namespace {
constexpr int kCompanionType = 533;
} // namespace

void ActorEvents_2426::init()
{
    addWhenDrawingListener(nullptr, [this] {
        auto listed = getActorsOfType(getActorType(kCompanionType));
        // With no list, or no live companion in it, the current animation stays.
        if (!listed) return;
        // The loop runs over a copy, so changes to the type's list cannot disturb it.
        const auto companions = *listed;
        for (const auto& c : companions)
            if (c && !c->dead && !c->recycled) actor->setAnimation(c->getX() > actor->getX() ? "Passable" : "Solid");
    });
}

const fw::ClassInfo& ActorEvents_2426::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_2426").build();
    return info;
}

} // namespace scripts
