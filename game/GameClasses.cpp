#include "game/GameClasses.h"

namespace scripts {

void registerGameClasses()
{
    registerPlayerClasses();
    registerProgressClasses();
    registerMoverClasses();
    registerBlockClasses();
    registerStandInClasses();
    registerLevelClasses();
    registerFighterClasses();
    registerMapClasses();
    registerStoreClasses();
    registerBossClasses();
    registerTempleClasses();
    registerTownClasses();
}

} // namespace scripts
