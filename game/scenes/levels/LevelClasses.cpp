/*
 * Enters sixteen level scene scripts in the same registry that registerCaveHouseClasses fills with
 * the cave and house ones. The two lists share no class, so both functions have to run before both
 * groups are known. No scene starts here; only class descriptions are passed on.
 */
#include "framework/rt/Reflect.h"
#include "game/GameClasses.h"
#include "game/scenes/levels/SceneEvents_1.h"
#include "game/scenes/levels/SceneEvents_4.h"
#include "game/scenes/levels/SceneEvents_6.h"
#include "game/scenes/levels/SceneEvents_8.h"
#include "game/scenes/levels/SceneEvents_9.h"
#include "game/scenes/levels/SceneEvents_12.h"
#include "game/scenes/levels/SceneEvents_15.h"
#include "game/scenes/levels/SceneEvents_21.h"
#include "game/scenes/levels/SceneEvents_22.h"
#include "game/scenes/levels/SceneEvents_26.h"
#include "game/scenes/levels/SceneEvents_29.h"
#include "game/scenes/levels/SceneEvents_30.h"
#include "game/scenes/levels/SceneEvents_36.h"
#include "game/scenes/levels/SceneEvents_82.h"
#include "game/scenes/levels/SceneEvents_83.h"
#include "game/scenes/levels/SceneEvents_109.h"

namespace scripts {

void registerLevelClasses()
{
    // The reference matters: plain auto would ask for a copy of the registry, and entries added to
    // a copy would be lost.
    auto& r = fw::Registry::get();
    // SceneEvents_1, SceneEvents_12 and SceneEvents_109 keep their description in a function-local
    // static, so it is built once and stays valid until the program ends.
    r.add(SceneEvents_1::staticClassInfo());
    r.add(SceneEvents_4::staticClassInfo());
    r.add(SceneEvents_6::staticClassInfo());
    r.add(SceneEvents_8::staticClassInfo());
    r.add(SceneEvents_9::staticClassInfo());
    r.add(SceneEvents_12::staticClassInfo());
    r.add(SceneEvents_15::staticClassInfo());
    r.add(SceneEvents_21::staticClassInfo());
    r.add(SceneEvents_22::staticClassInfo());
    r.add(SceneEvents_26::staticClassInfo());
    r.add(SceneEvents_29::staticClassInfo());
    r.add(SceneEvents_30::staticClassInfo());
    r.add(SceneEvents_36::staticClassInfo());
    r.add(SceneEvents_82::staticClassInfo());
    r.add(SceneEvents_83::staticClassInfo());
    r.add(SceneEvents_109::staticClassInfo());
}

} // namespace scripts
