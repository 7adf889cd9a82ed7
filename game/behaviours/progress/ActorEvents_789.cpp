/*
 * Looks at the game's progress list once, at creation, and changes the picture only if that list
 * exists and is empty.
 */
#include "game/behaviours/progress/ActorEvents_789.h"

#include "engine/models/Actor.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

void ActorEvents_789::init()
{
    const auto flags = progress::list(progress::GameList);
    if (flags && flags->empty()) actor->setAnimation("New Menu");
}

const fw::ClassInfo& ActorEvents_789::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_789").build();
    return info;
}

} // namespace scripts
