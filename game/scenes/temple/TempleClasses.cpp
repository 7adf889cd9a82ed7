/*
 * Puts the class description of each temple scene script into the shared registry, in one function
 * that must run before anything looks these classes up there. Each staticClassInfo call hands over
 * a description that its class supplies, so a new scene script needs both an include and an add
 * here. TempleRoom has no entry: rooms built on it declare its attributes in their own
 * descriptions through frameInfo.
 */
#include "framework/rt/Reflect.h"
#include "game/GameClasses.h"
#include "game/scenes/temple/SceneEvents_103.h"
#include "game/scenes/temple/SceneEvents_104.h"
#include "game/scenes/temple/SceneEvents_113.h"
#include "game/scenes/temple/SceneEvents_115.h"
#include "game/scenes/temple/SceneEvents_14.h"
#include "game/scenes/temple/SceneEvents_47.h"
#include "game/scenes/temple/SceneEvents_66.h"
#include "game/scenes/temple/SceneEvents_67.h"
#include "game/scenes/temple/SceneEvents_68.h"
#include "game/scenes/temple/SceneEvents_69.h"
#include "game/scenes/temple/SceneEvents_70.h"
#include "game/scenes/temple/SceneEvents_78.h"
#include "game/scenes/temple/SceneEvents_81.h"
#include "game/scenes/temple/SceneEvents_90.h"
#include "game/scenes/temple/SceneEvents_91.h"

namespace scripts {

void registerTempleClasses()
{
    // Bound by reference, so the entries go into the shared registry and not into a local copy.
    auto& r = fw::Registry::get();
    r.add(SceneEvents_47::staticClassInfo());
    r.add(SceneEvents_78::staticClassInfo());
    r.add(SceneEvents_66::staticClassInfo());
    r.add(SceneEvents_67::staticClassInfo());
    r.add(SceneEvents_68::staticClassInfo());
    r.add(SceneEvents_69::staticClassInfo());
    r.add(SceneEvents_103::staticClassInfo());
    r.add(SceneEvents_14::staticClassInfo());
    r.add(SceneEvents_70::staticClassInfo());
    r.add(SceneEvents_104::staticClassInfo());
    r.add(SceneEvents_90::staticClassInfo());
    r.add(SceneEvents_91::staticClassInfo());
    r.add(SceneEvents_81::staticClassInfo());
    r.add(SceneEvents_113::staticClassInfo());
    r.add(SceneEvents_115::staticClassInfo());
}

} // namespace scripts
