/*
 * Adds the class descriptions of the front end's scene scripts to the shared registry, which has
 * to happen before those classes are looked up there. The calls do not depend on each other.
 */
#include "framework/rt/Reflect.h"
#include "game/GameClasses.h"
#include "game/scenes/frontend/SceneEvents_112.h"
#include "game/scenes/frontend/SceneEvents_114.h"
#include "game/scenes/frontend/SceneEvents_110.h"
#include "game/scenes/frontend/SceneEvents_13.h"
#include "game/scenes/frontend/SceneEvents_18.h"
#include "game/scenes/frontend/SceneEvents_44.h"
#include "game/scenes/frontend/SceneEvents_49.h"
#include "game/scenes/frontend/SceneEvents_50.h"
#include "game/scenes/frontend/SceneEvents_51.h"
#include "game/scenes/frontend/SceneEvents_64.h"
#include "game/scenes/frontend/SceneEvents_73.h"
#include "game/scenes/frontend/SceneEvents_86.h"
#include "game/scenes/frontend/SceneEvents_96.h"

namespace scripts {

// A further scene script needs its include and its own line here. The list holds SceneEvents
// classes only; Design_4800_4800_PlainCamera from the same folder is not among them.
void registerFrontEndClasses()
{
    auto& r = fw::Registry::get();
    r.add(SceneEvents_18::staticClassInfo());
    r.add(SceneEvents_44::staticClassInfo());
    r.add(SceneEvents_86::staticClassInfo());
    r.add(SceneEvents_73::staticClassInfo());
    r.add(SceneEvents_96::staticClassInfo());
    r.add(SceneEvents_13::staticClassInfo());
    r.add(SceneEvents_64::staticClassInfo());
    r.add(SceneEvents_49::staticClassInfo());
    r.add(SceneEvents_50::staticClassInfo());
    r.add(SceneEvents_51::staticClassInfo());
    r.add(SceneEvents_110::staticClassInfo());
    r.add(SceneEvents_112::staticClassInfo());
    r.add(SceneEvents_114::staticClassInfo());
}

} // namespace scripts
