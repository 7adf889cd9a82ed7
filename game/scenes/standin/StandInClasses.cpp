#include "framework/rt/Reflect.h"
#include "game/GameClasses.h"
#include "game/scenes/standin/StandInCamera.h"

namespace scripts {

void registerStandInClasses()
{
    auto& r = fw::Registry::get();
    r.add(StandInCamera::staticClassInfo());
}

} // namespace scripts
