#include "game/behaviours/progress/Design_266_266_JizoBehaviour.h"

#include "engine/models/Actor.h"
#include "game/behaviours/progress/JizoStatue.h"

namespace scripts {

Design_266_266_JizoBehaviour::Design_266_266_JizoBehaviour(brisane::Actor* actor) : ActorScript(actor) { nameMap->set("Covered", "_Covered"); }

void Design_266_266_JizoBehaviour::init()
{
    coverIfPassed(*actor, _Covered, true);
    listenForCheckpoint(*this, _Covered);
}

const fw::ClassInfo& Design_266_266_JizoBehaviour::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Design_266_266_JizoBehaviour>("scripts.Design_266_266_JizoBehaviour").field("_Covered", &Design_266_266_JizoBehaviour::_Covered).build();
    return info;
}

} // namespace scripts
