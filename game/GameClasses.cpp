#include "game/GameClasses.h"

namespace scripts {

void registerGameClasses()
{
    registerPlayerClasses();
    registerProgressClasses();
    registerStandInClasses();
    registerMapClasses();
    registerFrontEndClasses();
}

} // namespace scripts
