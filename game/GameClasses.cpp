#include "game/GameClasses.h"

namespace scripts {

void registerGameClasses()
{
    registerPlayerClasses();
    registerProgressClasses();
    registerMoverClasses();
    registerStandInClasses();
    registerMapClasses();
}

} // namespace scripts
