/*
 * Describes the button script once, letting declareButton() add the shared fields before the
 * description is built.
 */
#include "game/behaviours/player/ActorEvents_271.h"

namespace scripts {

const fw::ClassInfo& ActorEvents_271::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.ActorEvents_271");
        declareButton(b);
        return b.build();
    }();
    return info;
}

} // namespace scripts
