/*
 * Passes the class descriptions of the creature scripts, one after another, to the registry that
 * fw::Registry::get() returns. Each step asks a class for its staticClassInfo() and hands the
 * result straight to add(), so the function holds no state of its own and starts no script itself.
 * What the scripts do is settled in their own headers and sources; here only the list matters.
 */
#include "framework/rt/Reflect.h"
#include "game/GameClasses.h"
#include "game/behaviours/creatures/ActorEvents_1319.h"
#include "game/behaviours/creatures/ActorEvents_1886.h"
#include "game/behaviours/creatures/ActorEvents_2071.h"
#include "game/behaviours/creatures/ActorEvents_2098.h"
#include "game/behaviours/creatures/ActorEvents_2140.h"
#include "game/behaviours/creatures/ActorEvents_2172.h"
#include "game/behaviours/creatures/ActorEvents_2200.h"
#include "game/behaviours/creatures/ActorEvents_2210.h"
#include "game/behaviours/creatures/ActorEvents_2363.h"
#include "game/behaviours/creatures/ActorEvents_2393.h"
#include "game/behaviours/creatures/ActorEvents_740.h"
#include "game/behaviours/creatures/Design_1125_1125_ShootingFireballBehaviour.h"
#include "game/behaviours/creatures/Design_1140_1140.h"
#include "game/behaviours/creatures/Design_1242_1242.h"
#include "game/behaviours/creatures/Design_328_328_DodaDodaBehaviour.h"
#include "game/behaviours/creatures/Design_357_357_ObairyonBehaviour.h"
#include "game/behaviours/creatures/Design_359_359_FunaYureiBehaviour.h"
#include "game/behaviours/creatures/Design_402_402_NobiagariBehaviour.h"
#include "game/behaviours/creatures/Design_406_406.h"
#include "game/behaviours/creatures/Design_423_423_WaterTubFrontBehaviour.h"
#include "game/behaviours/creatures/Design_425_425_BathingYokaiBehaviour1.h"
#include "game/behaviours/creatures/Design_91_91_UmiBozumovement.h"
#include "game/behaviours/creatures/SideTurnWalker.h"

namespace scripts {

// A class joins the list with one add line, and the header that declares it has to be among the
// includes. For the walkers shown in SideTurnWalker.cpp a second call would pass the same objects
// again, because their descriptions are function-local statics.
void registerMoverClasses()
{
    // Bound as a reference so that the add calls reach the registry itself; a plain auto would ask
    // for a copy.
    auto& r = fw::Registry::get();
    // movers
    r.add(Design_1125_1125_ShootingFireballBehaviour::staticClassInfo());
    r.add(Design_1140_1140::staticClassInfo());
    r.add(Design_1242_1242::staticClassInfo());
    // creatures beside, under and on the player
    r.add(Design_402_402_NobiagariBehaviour::staticClassInfo());
    r.add(Design_406_406::staticClassInfo());
    r.add(Design_91_91_UmiBozumovement::staticClassInfo());
    r.add(Design_357_357_ObairyonBehaviour::staticClassInfo());
    // the tub and the watchers
    r.add(Design_423_423_WaterTubFrontBehaviour::staticClassInfo());
    r.add(ActorEvents_740::staticClassInfo());
    r.add(Design_425_425_BathingYokaiBehaviour1::staticClassInfo());
    r.add(ActorEvents_2210::staticClassInfo());
    r.add(ActorEvents_2200::staticClassInfo());
    // guide and chaser
    r.add(Design_328_328_DodaDodaBehaviour::staticClassInfo());
    r.add(Design_359_359_FunaYureiBehaviour::staticClassInfo());
    // talkers and walkers
    r.add(ActorEvents_2393::staticClassInfo());
    r.add(ActorEvents_2140::staticClassInfo());
    // This class and ActorEvents_2399 have no header of their own name: SideTurnWalker.h declares
    // both. Their base SideTurnWalker is not listed, as it declares no class description of its
    // own.
    r.add(ActorEvents_2397::staticClassInfo());
    r.add(ActorEvents_2399::staticClassInfo());
    r.add(ActorEvents_2071::staticClassInfo());
    r.add(ActorEvents_2172::staticClassInfo());
    r.add(ActorEvents_2363::staticClassInfo());
    r.add(ActorEvents_2098::staticClassInfo());
    r.add(ActorEvents_1886::staticClassInfo());
    r.add(ActorEvents_1319::staticClassInfo());
}

} // namespace scripts
