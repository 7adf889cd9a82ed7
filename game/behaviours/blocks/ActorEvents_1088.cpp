/*
 * Records the actor's x once in init and writes it back at every update, so a sideways push lasts
 * no longer than until the next one. The y position is left free to change.
 */
#include "game/behaviours/blocks/ActorEvents_1088.h"

#include "engine/models/Actor.h"

namespace scripts {

void ActorEvents_1088::init()
{
    set(_X, actor->getX());
    addWhenUpdatedListener(nullptr, [this] { actor->setX(_X); });
}

const fw::ClassInfo& ActorEvents_1088::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_1088")
                                          .attribute("Y", BR_MEMBER(_Y))
                                          .attribute("X", BR_MEMBER(_X))
                                          .attribute("Starting X", BR_MEMBER(_StartingX))
                                          .build();
    return info;
}

} // namespace scripts
