#include "game/GameClasses.h"

namespace scripts {

void registerGameClasses()
{
    registerPlayerClasses();
    registerProgressClasses();
    registerStandInClasses();
    registerLevelClasses();
    registerMapClasses();
    registerBossClasses();
}

} // namespace scripts
