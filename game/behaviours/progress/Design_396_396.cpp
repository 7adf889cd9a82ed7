#include "game/behaviours/progress/Design_396_396.h"

#include "engine/models/Actor.h"
#include "game/behaviours/progress/JizoStatue.h"

namespace scripts {

Design_396_396::Design_396_396(brisane::Actor* actor) : ActorScript(actor) { nameMap->set("Covered", "_Covered"); }

void Design_396_396::init()
{
    coverIfPassed(*actor, _Covered, false);
    listenForCheckpoint(*this, _Covered);
}

const fw::ClassInfo& Design_396_396::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Design_396_396>("scripts.Design_396_396").field("_Covered", &Design_396_396::_Covered).build();
    return info;
}

} // namespace scripts
