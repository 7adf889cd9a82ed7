/*
 * Chooses the platform's look each time it is drawn, from the player that the base class follows
 * for the given group.
 */
#include "game/behaviours/blocks/Design_61_61_OneWayPlatformBehaviour.h"

#include "engine/models/Actor.h"
#include "engine/models/Group.h"

namespace scripts {

void Design_61_61_OneWayPlatformBehaviour::init()
{
    followLastLiveOf(_GroupType);
    actor->makeAlwaysSimulate(true);
    addWhenDrawingListener(nullptr, [this] {
        // Without a player the height is 0. With the platform at y 300 and an additional height of
        // 5, the line passed on is 305.
        const double height = _Player ? _Player->getHeight() : 0;
        chooseLook(height, actor->getY() + _AdditionalHeight);
    });
}

const fw::ClassInfo& Design_61_61_OneWayPlatformBehaviour::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.Design_61_61_OneWayPlatformBehaviour");
        // Adds the base class's attributes to the same builder, which is why the info is built
        // step by step in a lambda.
        declareLook(b);
        b.attribute("Group Type", BR_MEMBER(_GroupType)).attribute("Additional Height", BR_MEMBER(_AdditionalHeight));
        return b.build();
    }();
    return info;
}

} // namespace scripts
