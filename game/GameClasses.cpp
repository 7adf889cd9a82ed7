#include "game/GameClasses.h"

namespace scripts {

void registerGameClasses()
{
    registerPlayerClasses();
    registerProgressClasses();
    registerStandInClasses();
    registerMapClasses();
}

} // namespace scripts
