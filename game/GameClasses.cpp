#include "game/GameClasses.h"

namespace scripts {

void registerGameClasses()
{
    registerPlayerClasses();
    registerProgressClasses();
    registerMoverClasses();
    registerStandInClasses();
    registerLevelClasses();
    registerCaveHouseClasses();
    registerFighterClasses();
    registerMapClasses();
    registerBossClasses();
}

} // namespace scripts
