#include "game/GameClasses.h"

namespace scripts {

void registerGameClasses()
{
    registerPlayerClasses();
    registerProgressClasses();
    registerMoverClasses();
    registerStandInClasses();
    registerLevelClasses();
    registerBossSceneClasses();
    registerFighterClasses();
    registerMapClasses();
    registerBossClasses();
}

} // namespace scripts
