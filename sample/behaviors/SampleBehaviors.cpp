/*
 * Adds the class info of the sample's four behaviours to the shared registry, under the names each
 * staticClassInfo() declares. A new behaviour needs its own add() line here to be registered with
 * them.
 */
#include "sample/behaviors/SampleBehaviors.h"

#include "framework/rt/Reflect.h"
#include "sample/behaviors/ActorEvents_2.h"
#include "sample/behaviors/Design_10_10_Walking.h"
#include "sample/behaviors/Design_11_11_CameraFollow.h"
#include "sample/behaviors/Design_13_13_Showcase.h"

namespace sample {

void registerBehaviors()
{
    auto& r = fw::Registry::get();
    r.add(scripts::Design_10_10_Walking::staticClassInfo());
    r.add(scripts::Design_11_11_CameraFollow::staticClassInfo());
    r.add(scripts::ActorEvents_2::staticClassInfo());
    r.add(scripts::Design_13_13_Showcase::staticClassInfo());
}

} // namespace sample
