/*
 * Runs the registration function of each group once. The player extras have no call here because
 * registerPlayerClasses makes it; a new group needs its own line.
 */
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
    registerCaveHouseClasses();
    registerBossSceneClasses();
    registerFighterClasses();
    registerMapClasses();
    registerStoreClasses();
    registerFrontEndClasses();
    registerBossClasses();
    registerTempleClasses();
    registerTownClasses();
    registerStoryClasses();
}

} // namespace scripts
