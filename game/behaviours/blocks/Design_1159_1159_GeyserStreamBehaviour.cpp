/*
 * Sends its actor to the back of its layer and then starts the flow that GeyserStream provides.
 */
#include "game/behaviours/blocks/Design_1159_1159_GeyserStreamBehaviour.h"

#include "engine/models/Actor.h"

namespace scripts {

void Design_1159_1159_GeyserStreamBehaviour::init()
{
    actor->moveToBottom();
    showFlow();
}

const fw::ClassInfo& Design_1159_1159_GeyserStreamBehaviour::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.Design_1159_1159_GeyserStreamBehaviour");
        // The shared attributes are added to the builder before build() closes the description.
        declareStream(b);
        return b.build();
    }();
    return info;
}

} // namespace scripts
