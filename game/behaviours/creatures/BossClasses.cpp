/*
 * Adds the class info of the boss behaviours to the shared reflection registry, grouped by boss. A
 * further boss behaviour needs both its header above and an add line in its group to be registered
 * by this function.
 */
#include "framework/rt/Reflect.h"
#include "game/GameClasses.h"
#include "game/behaviours/creatures/Design_1120_1120_NewWanyudoBehaviour.h"
#include "game/behaviours/creatures/Design_411_411.h"
#include "game/behaviours/creatures/Design_413_413_AshiaraiShadowBehaviour.h"
#include "game/behaviours/creatures/Design_417_417_AshiaraiBandageBehaviour.h"
#include "game/behaviours/creatures/Design_440_440_WanyudoBehaviour.h"
#include "game/behaviours/creatures/Design_450_450_OdokuroBehaviour.h"
#include "game/behaviours/creatures/Design_4410_4410_StompToHurt.h"

namespace scripts {

void registerBossClasses()
{
    // Taken by reference, so that the entries go into the shared registry and not into a local
    // copy.
    auto& r = fw::Registry::get();
    // the wheel yokai
    r.add(Design_1120_1120_NewWanyudoBehaviour::staticClassInfo());
    r.add(Design_440_440_WanyudoBehaviour::staticClassInfo());
    r.add(Design_4410_4410_StompToHurt::staticClassInfo());
    // the skeleton
    r.add(Design_450_450_OdokuroBehaviour::staticClassInfo());
    // the bath-house foot, its shadow and bandages
    r.add(Design_411_411::staticClassInfo());
    r.add(Design_413_413_AshiaraiShadowBehaviour::staticClassInfo());
    r.add(Design_417_417_AshiaraiBandageBehaviour::staticClassInfo());
}

} // namespace scripts
