#include "game/GameClasses.h"

namespace scripts {

void registerGameClasses()
{
    registerPlayerClasses();
    registerProgressClasses();
    registerStandInClasses();
    registerLevelClasses();
    registerFighterClasses();
    registerMapClasses();
    registerBossClasses();
}

} // namespace scripts
