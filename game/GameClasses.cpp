#include "game/GameClasses.h"

namespace scripts {

void registerGameClasses()
{
    registerPlayerClasses();
    registerProgressClasses();
    registerMoverClasses();
    registerStandInClasses();
    registerLevelClasses();
    registerFighterClasses();
    registerMapClasses();
    registerBossClasses();
    registerStoryClasses();
}

} // namespace scripts
