/*
 * Adds the class records of nine player behaviours to the shared registry, from ground test and
 * walking to the animation manager. One call does it all, in the order written.
 */
#include "framework/rt/Reflect.h"
#include "game/GameClasses.h"
#include "game/behaviours/player/Design_12_12_Falling.h"
#include "game/behaviours/player/Design_1219_1219.h"
#include "game/behaviours/player/Design_13_13_OnGround.h"
#include "game/behaviours/player/Design_14_14_Running.h"
#include "game/behaviours/player/Design_15_15_Slowdown.h"
#include "game/behaviours/player/Design_17_17_Jumping.h"
#include "game/behaviours/player/Design_18_18_AnimationManager.h"
#include "game/behaviours/player/Design_7_7_Ducking.h"
#include "game/behaviours/player/Design_8_8_Walking.h"

namespace scripts {

void registerPlayerClasses()
{
    // A reference, so the additions reach the shared registry itself.
    auto& r = fw::Registry::get();
    r.add(Design_13_13_OnGround::staticClassInfo());
    r.add(Design_8_8_Walking::staticClassInfo());
    r.add(Design_15_15_Slowdown::staticClassInfo());
    r.add(Design_12_12_Falling::staticClassInfo());
    r.add(Design_17_17_Jumping::staticClassInfo());
    r.add(Design_14_14_Running::staticClassInfo());
    // Only the derived class is listed; HeldPose is abstract and has no record of its own.
    r.add(Design_7_7_Ducking::staticClassInfo());
    r.add(Design_1219_1219::staticClassInfo());
    r.add(Design_18_18_AnimationManager::staticClassInfo());
}

} // namespace scripts
