#include "game/GameClasses.h"

namespace scripts {

void registerGameClasses()
{
    registerPlayerClasses();
    registerProgressClasses();
    registerStandInClasses();
    registerFighterClasses();
    registerMapClasses();
}

} // namespace scripts
