#include "game/GameClasses.h"

namespace scripts {

void registerGameClasses()
{
    registerPlayerClasses();
    registerProgressClasses();
    registerStandInClasses();
    registerBossClasses();
}

} // namespace scripts
