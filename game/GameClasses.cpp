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
    registerBossSceneClasses();
    registerFighterClasses();
    registerMapClasses();
    registerStoreClasses();
    registerFrontEndClasses();
    registerBossClasses();
    registerTempleClasses();
    registerTownClasses();
}

} // namespace scripts
