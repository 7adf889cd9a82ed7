#include "framework/rt/Reflect.h"
#include "game/GameClasses.h"
#include "game/scenes/standin/StandInCamera.h"
#include "game/scenes/standin/StandInOpening.h"

namespace scripts {

void registerStandInClasses()
{
    auto& r = fw::Registry::get();
    r.add(StandInOpening::staticClassInfo());
    r.add(StandInCamera::staticClassInfo());
}

} // namespace scripts
