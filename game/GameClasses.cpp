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
    registerBossClasses();
}

} // namespace scripts
