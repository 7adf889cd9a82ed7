/*
 * Hands the class descriptions of the progress behaviours to the shared class registry, in one
 * function that has to run before anything looks these classes up there. Each description comes
 * from the class's own static staticClassInfo, so no behaviour object is created here. The
 * function keeps no state; what it adds stays in the registry. The behaviour includes run in name
 * order while the calls are grouped by purpose, so the two lists do not match line by line.
 */
#include "framework/rt/Reflect.h"
#include "game/GameClasses.h"
#include "game/behaviours/progress/ActorEvents_1653.h"
#include "game/behaviours/progress/ActorEvents_1688.h"
#include "game/behaviours/progress/ActorEvents_2025.h"
#include "game/behaviours/progress/ActorEvents_2059.h"
#include "game/behaviours/progress/ActorEvents_2346.h"
#include "game/behaviours/progress/ActorEvents_2379.h"
#include "game/behaviours/progress/ActorEvents_716.h"
#include "game/behaviours/progress/ActorEvents_789.h"
#include "game/behaviours/progress/ActorEvents_791.h"
#include "game/behaviours/progress/Design_1039_1039_MapToriiBehaviour.h"
#include "game/behaviours/progress/Design_1076_1076.h"
#include "game/behaviours/progress/Design_1097_1097_MapSquareBehaviour.h"
#include "game/behaviours/progress/Design_1224_1224.h"
#include "game/behaviours/progress/Design_1230_1230.h"
#include "game/behaviours/progress/Design_1263_1263.h"
#include "game/behaviours/progress/Design_1269_1269.h"
#include "game/behaviours/progress/Design_213_213.h"
#include "game/behaviours/progress/Design_228_228_GoalHit.h"
#include "game/behaviours/progress/Design_266_266_JizoBehaviour.h"
#include "game/behaviours/progress/Design_267_267_Checkpoint.h"
#include "game/behaviours/progress/Design_27_27_CoinPickup.h"
#include "game/behaviours/progress/Design_28_28_CoinCounter.h"
#include "game/behaviours/progress/Design_365_365_ManekiNekoTrail.h"
#include "game/behaviours/progress/Design_369_369_MapMovement.h"
#include "game/behaviours/progress/Design_396_396.h"
#include "game/behaviours/progress/Design_399_399.h"
#include "game/behaviours/progress/Design_430_430.h"
#include "game/behaviours/progress/Design_453_453_PlayerExitsLevel.h"
#include "game/behaviours/progress/Design_461_461.h"
#include "game/behaviours/progress/Design_75_75_Pause.h"
#include "game/behaviours/progress/Design_84_84.h"
#include "game/behaviours/progress/Design_869_869_EnterDoor.h"
#include "game/behaviours/progress/Design_875_875_PlayTape.h"
#include "game/behaviours/progress/Design_881_881.h"
#include "game/behaviours/progress/Design_890_890.h"
#include "game/behaviours/progress/Design_892_892.h"
#include "game/behaviours/progress/Design_910_910.h"
#include "game/behaviours/progress/Design_911_911.h"

namespace scripts {

// A new progress behaviour needs both its include above and a line here. With the include alone
// everything still compiles, but this function does not register the class; with the line alone
// the compiler stops at the unknown name.
void registerProgressClasses()
{
    // The reference keeps the additions in the shared registry: plain auto would ask for a copy,
    // and classes added to a copy would be gone when the function returns.
    auto& r = fw::Registry::get();
    // coins
    r.add(Design_27_27_CoinPickup::staticClassInfo());
    // No call uses the result of an earlier one, so a line can move to another group without
    // changing what the others pass to add.
    r.add(Design_1269_1269::staticClassInfo());
    r.add(Design_911_911::staticClassInfo());
    // The groups go by purpose, so ActorEvents and Design classes stand side by side; both are
    // registered by the same kind of call.
    r.add(ActorEvents_716::staticClassInfo());
    // cats, tapes, bones, the map piece and the cat trail
    r.add(Design_84_84::staticClassInfo());
    r.add(Design_213_213::staticClassInfo());
    r.add(Design_430_430::staticClassInfo());
    r.add(ActorEvents_2059::staticClassInfo());
    r.add(Design_365_365_ManekiNekoTrail::staticClassInfo());
    // counters
    r.add(Design_28_28_CoinCounter::staticClassInfo());
    r.add(Design_881_881::staticClassInfo());
    r.add(Design_890_890::staticClassInfo());
    // checkpoints
    r.add(Design_266_266_JizoBehaviour::staticClassInfo());
    r.add(Design_396_396::staticClassInfo());
    r.add(Design_267_267_Checkpoint::staticClassInfo());
    r.add(ActorEvents_1688::staticClassInfo());
    r.add(ActorEvents_791::staticClassInfo());
    // goals and the exit
    r.add(Design_228_228_GoalHit::staticClassInfo());
    r.add(Design_399_399::staticClassInfo());
    r.add(Design_453_453_PlayerExitsLevel::staticClassInfo());
    // items
    r.add(Design_1263_1263::staticClassInfo());
    r.add(Design_1224_1224::staticClassInfo());
    r.add(ActorEvents_2346::staticClassInfo());
    // doors
    r.add(Design_869_869_EnterDoor::staticClassInfo());
    r.add(Design_1076_1076::staticClassInfo());
    r.add(ActorEvents_2025::staticClassInfo());
    r.add(ActorEvents_1653::staticClassInfo());
    // pause menus
    r.add(Design_75_75_Pause::staticClassInfo());
    r.add(Design_910_910::staticClassInfo());
    r.add(Design_461_461::staticClassInfo());
    r.add(Design_1230_1230::staticClassInfo());
    // the temple door and the tape player
    r.add(Design_892_892::staticClassInfo());
    r.add(Design_875_875_PlayTape::staticClassInfo());
    // map walking, room squares, gates and the new-game marker
    r.add(Design_369_369_MapMovement::staticClassInfo());
    r.add(ActorEvents_2379::staticClassInfo());
    r.add(Design_1097_1097_MapSquareBehaviour::staticClassInfo());
    r.add(Design_1039_1039_MapToriiBehaviour::staticClassInfo());
    r.add(ActorEvents_789::staticClassInfo());
}

} // namespace scripts
