#include "game/GameClasses.h"

namespace scripts {

void registerGameClasses()
{
    registerPlayerClasses();
    registerStandInClasses();
}

} // namespace scripts
