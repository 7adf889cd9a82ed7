#include "game/GameClasses.h"

namespace scripts {

void registerGameClasses()
{
    registerPlayerClasses();
    registerProgressClasses();
    registerBlockClasses();
    registerStandInClasses();
    registerMapClasses();
}

} // namespace scripts
