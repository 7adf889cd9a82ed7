#include "game/behaviours/progress/ActorEvents_716.h"

#include "engine/models/Actor.h"

namespace scripts {

ActorEvents_716::ActorEvents_716(brisane::Actor* actor) : ActorScript(actor) { nameMap->set("Coin", "_Coin"); }

const fw::ClassInfo& ActorEvents_716::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<ActorEvents_716>("scripts.ActorEvents_716").field("_Coin", &ActorEvents_716::_Coin).build();
    return info;
}

} // namespace scripts
