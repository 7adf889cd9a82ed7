/*
 * Hands the class descriptions of the fighting creatures to the one shared registry. Each class
 * needs both its header included above and its own add call below, so a new creature means a
 * change in both places.
 */
#include "framework/rt/Reflect.h"
#include "game/GameClasses.h"
#include "game/behaviours/creatures/ActorEvents_1128.h"
#include "game/behaviours/creatures/ActorEvents_1130.h"
#include "game/behaviours/creatures/ActorEvents_2391.h"
#include "game/behaviours/creatures/ActorEvents_765.h"
#include "game/behaviours/creatures/Design_139_139_KappaBehaviour.h"
#include "game/behaviours/creatures/Design_227_227_JinmenjuBehaviour.h"
#include "game/behaviours/creatures/Design_309_309_TanukiBehaviour.h"
#include "game/behaviours/creatures/Design_313_313_DorotaboMovement.h"
#include "game/behaviours/creatures/Design_69_69_HitotsumeKozoWalking.h"
#include "game/behaviours/creatures/Design_707_707.h"
#include "game/behaviours/creatures/Design_88_88.h"

namespace scripts {

void registerFighterClasses()
{
    // The reference matters: the calls below then fill the shared registry itself, not a local
    // copy that would vanish at the end of the function.
    auto& r = fw::Registry::get();
    r.add(ActorEvents_1130::staticClassInfo());
    r.add(ActorEvents_1128::staticClassInfo());
    r.add(Design_139_139_KappaBehaviour::staticClassInfo());
    r.add(Design_309_309_TanukiBehaviour::staticClassInfo());
    r.add(Design_707_707::staticClassInfo());
    r.add(ActorEvents_765::staticClassInfo());
    r.add(ActorEvents_2391::staticClassInfo());
    r.add(Design_313_313_DorotaboMovement::staticClassInfo());
    r.add(Design_227_227_JinmenjuBehaviour::staticClassInfo());
    r.add(Design_69_69_HitotsumeKozoWalking::staticClassInfo());
    r.add(Design_88_88::staticClassInfo());
}

} // namespace scripts
