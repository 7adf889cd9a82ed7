/*
 * Fills the shared fw registry with the descriptions of the block scripts and actor-type scripts.
 * A single function fetches the registry and hands it the result of every class's
 * staticClassInfo(). For a class such as Design_142_142_SwitchBehaviour that result is a
 * function-local static: the first call builds it from the class's text name and its attribute
 * names bound to members, and later calls return the same object. A new script therefore needs two
 * things here, its header among the includes and its own add line.
 */
#include "engine/models/ActorType.h"
#include "engine/models/Region.h"
#include "engine/models/Sound.h"
#include "framework/rt/Reflect.h"
#include "game/GameClasses.h"
#include "game/behaviours/blocks/ActorEvents_102.h"
#include "game/behaviours/blocks/ActorEvents_104.h"
#include "game/behaviours/blocks/ActorEvents_1051.h"
#include "game/behaviours/blocks/ActorEvents_106.h"
#include "game/behaviours/blocks/ActorEvents_1088.h"
#include "game/behaviours/blocks/ActorEvents_1116.h"
#include "game/behaviours/blocks/ActorEvents_1122.h"
#include "game/behaviours/blocks/ActorEvents_1192.h"
#include "game/behaviours/blocks/ActorEvents_1325.h"
#include "game/behaviours/blocks/ActorEvents_1604.h"
#include "game/behaviours/blocks/ActorEvents_162.h"
#include "game/behaviours/blocks/ActorEvents_1629.h"
#include "game/behaviours/blocks/ActorEvents_1664.h"
#include "game/behaviours/blocks/ActorEvents_1684.h"
#include "game/behaviours/blocks/ActorEvents_1692.h"
#include "game/behaviours/blocks/ActorEvents_2142.h"
#include "game/behaviours/blocks/ActorEvents_2198.h"
#include "game/behaviours/blocks/ActorEvents_2202.h"
#include "game/behaviours/blocks/ActorEvents_2234.h"
#include "game/behaviours/blocks/ActorEvents_2340.h"
#include "game/behaviours/blocks/ActorEvents_2342.h"
#include "game/behaviours/blocks/ActorEvents_2349.h"
#include "game/behaviours/blocks/ActorEvents_2365.h"
#include "game/behaviours/blocks/ActorEvents_2402.h"
#include "game/behaviours/blocks/ActorEvents_2404.h"
#include "game/behaviours/blocks/ActorEvents_2426.h"
#include "game/behaviours/blocks/ActorEvents_277.h"
#include "game/behaviours/blocks/ActorEvents_356.h"
#include "game/behaviours/blocks/ActorEvents_371.h"
#include "game/behaviours/blocks/ActorEvents_394.h"
#include "game/behaviours/blocks/ActorEvents_403.h"
#include "game/behaviours/blocks/ActorEvents_500.h"
#include "game/behaviours/blocks/ActorEvents_506.h"
#include "game/behaviours/blocks/ActorEvents_54.h"
#include "game/behaviours/blocks/ActorEvents_669.h"
#include "game/behaviours/blocks/ActorEvents_672.h"
#include "game/behaviours/blocks/ActorEvents_702.h"
#include "game/behaviours/blocks/ActorEvents_729.h"
#include "game/behaviours/blocks/ActorEvents_733.h"
#include "game/behaviours/blocks/ActorEvents_751.h"
#include "game/behaviours/blocks/ActorEvents_769.h"
#include "game/behaviours/blocks/ActorEvents_799.h"
#include "game/behaviours/blocks/ActorEvents_801.h"
#include "game/behaviours/blocks/ActorEvents_816.h"
#include "game/behaviours/blocks/ActorEvents_819.h"
#include "game/behaviours/blocks/ActorEvents_821.h"
#include "game/behaviours/blocks/ActorEvents_823.h"
#include "game/behaviours/blocks/ActorEvents_860.h"
#include "game/behaviours/blocks/ActorEvents_967.h"
#include "game/behaviours/blocks/ActorEvents_975.h"
#include "game/behaviours/blocks/ActorEvents_977.h"
#include "game/behaviours/blocks/Design_1159_1159_GeyserStreamBehaviour.h"
#include "game/behaviours/blocks/Design_1161_1161.h"
#include "game/behaviours/blocks/Design_1180_1180.h"
#include "game/behaviours/blocks/Design_123_123.h"
#include "game/behaviours/blocks/Design_142_142_SwitchBehaviour.h"
#include "game/behaviours/blocks/Design_166_166_ObakeBlock.h"
#include "game/behaviours/blocks/Design_269_269_TenguSwitchSound.h"
#include "game/behaviours/blocks/Design_358_358_GeyserPlatform.h"
#include "game/behaviours/blocks/Design_380_380_NurikabeBehaviour.h"
#include "game/behaviours/blocks/Design_404_404_CoinShadowBehaviour.h"
#include "game/behaviours/blocks/Design_408_408_ShadowYokaiBlockBehaviour.h"
#include "game/behaviours/blocks/Design_579_579_CoinDodgersGeneralBehaviour.h"
#include "game/behaviours/blocks/Design_599_599_PuzzleHitodamaBehaviour.h"
#include "game/behaviours/blocks/Design_600_600_PuzzleBlockBehaviour.h"
#include "game/behaviours/blocks/Design_611_611_PuzzleGameBehaviourSingle.h"
#include "game/behaviours/blocks/Design_618_618_PuzzleBlockDummyBehaviour.h"
#include "game/behaviours/blocks/Design_61_61_OneWayPlatformBehaviour.h"
#include "game/behaviours/blocks/Design_621_621_BlockCreatorBehaviour.h"
#include "game/behaviours/blocks/Design_63_63_WoodBlock.h"
#include "game/behaviours/blocks/Design_63_63_YokaiBlock.h"
#include "game/behaviours/blocks/Design_67_67_BoomBlock.h"
#include "game/behaviours/blocks/Design_97_97.h"

namespace scripts {

// The design classes come first, in the text order of their names, which puts 1159 before 123 and
// 611 before 61. The actor-type scripts follow in numeric order, from 54 to 2426. The includes use
// text order throughout, so ActorEvents_54 stands between 506 and 669 up there but opens its group
// here. Match the two lists by class, not by position, when adding or removing one.
void registerBlockClasses()
{
    // The reference matters: with plain auto, r would be a separate object and the additions would
    // not reach the shared registry.
    auto& r = fw::Registry::get();
    // blocks, platforms, switches, geysers, the puzzle and the coin-dodging game
    r.add(Design_1159_1159_GeyserStreamBehaviour::staticClassInfo());
    // Shares its attribute set with 1159 through declareStream(), but its init() looks for a
    // platform of type 1482 and moves the actor to the top of its layer instead of the bottom.
    r.add(Design_1161_1161::staticClassInfo());
    // Differs from 1161 only in the platform type it seeks, 1575, and in its name. It needs its
    // own line because each description carries its own class name.
    r.add(Design_1180_1180::staticClassInfo());
    // The attributes come from declareLook() of the base OneWayLook, so a change made there also
    // changes this description.
    r.add(Design_123_123::staticClassInfo());
    // Working flags such as "Collided" are declared here beside the real settings, so they are
    // part of the description too.
    r.add(Design_142_142_SwitchBehaviour::staticClassInfo());
    r.add(Design_166_166_ObakeBlock::staticClassInfo());
    // Adds only two flags and no init() of its own; without this line its description would not be
    // added here.
    r.add(Design_269_269_TenguSwitchSound::staticClassInfo());
    // Of the five attributes declared, init() uses only "Geyser block".
    r.add(Design_358_358_GeyserPlatform::staticClassInfo());
    r.add(Design_380_380_NurikabeBehaviour::staticClassInfo());
    r.add(Design_404_404_CoinShadowBehaviour::staticClassInfo());
    r.add(Design_408_408_ShadowYokaiBlockBehaviour::staticClassInfo());
    r.add(Design_579_579_CoinDodgersGeneralBehaviour::staticClassInfo());
    r.add(Design_599_599_PuzzleHitodamaBehaviour::staticClassInfo());
    r.add(Design_600_600_PuzzleBlockBehaviour::staticClassInfo());
    r.add(Design_611_611_PuzzleGameBehaviourSingle::staticClassInfo());
    r.add(Design_618_618_PuzzleBlockDummyBehaviour::staticClassInfo());
    r.add(Design_61_61_OneWayPlatformBehaviour::staticClassInfo());
    r.add(Design_621_621_BlockCreatorBehaviour::staticClassInfo());
    // The number 63 belongs to two classes, this one and YokaiBlock below. Both lines are needed,
    // and the number alone does not identify a class.
    r.add(Design_63_63_WoodBlock::staticClassInfo());
    r.add(Design_63_63_YokaiBlock::staticClassInfo());
    r.add(Design_67_67_BoomBlock::staticClassInfo());
    r.add(Design_97_97::staticClassInfo());
    // actor-type scripts
    r.add(ActorEvents_54::staticClassInfo());
    // From here on the numbers rise without a break, so a new script goes in by its value: 103,
    // for example, would stand between this line and the next.
    r.add(ActorEvents_102::staticClassInfo());
    r.add(ActorEvents_104::staticClassInfo());
    r.add(ActorEvents_106::staticClassInfo());
    r.add(ActorEvents_162::staticClassInfo());
    r.add(ActorEvents_277::staticClassInfo());
    r.add(ActorEvents_356::staticClassInfo());
    r.add(ActorEvents_371::staticClassInfo());
    r.add(ActorEvents_394::staticClassInfo());
    r.add(ActorEvents_403::staticClassInfo());
    r.add(ActorEvents_500::staticClassInfo());
    r.add(ActorEvents_506::staticClassInfo());
    r.add(ActorEvents_669::staticClassInfo());
    r.add(ActorEvents_672::staticClassInfo());
    r.add(ActorEvents_702::staticClassInfo());
    r.add(ActorEvents_729::staticClassInfo());
    r.add(ActorEvents_733::staticClassInfo());
    r.add(ActorEvents_751::staticClassInfo());
    r.add(ActorEvents_769::staticClassInfo());
    r.add(ActorEvents_799::staticClassInfo());
    r.add(ActorEvents_801::staticClassInfo());
    r.add(ActorEvents_816::staticClassInfo());
    r.add(ActorEvents_819::staticClassInfo());
    r.add(ActorEvents_821::staticClassInfo());
    r.add(ActorEvents_823::staticClassInfo());
    r.add(ActorEvents_860::staticClassInfo());
    r.add(ActorEvents_967::staticClassInfo());
    r.add(ActorEvents_975::staticClassInfo());
    r.add(ActorEvents_977::staticClassInfo());
    // Numeric order puts 1051 after 977, while in the includes it stands between 104 and 106.
    r.add(ActorEvents_1051::staticClassInfo());
    r.add(ActorEvents_1088::staticClassInfo());
    r.add(ActorEvents_1116::staticClassInfo());
    r.add(ActorEvents_1122::staticClassInfo());
    r.add(ActorEvents_1192::staticClassInfo());
    r.add(ActorEvents_1325::staticClassInfo());
    // Among the includes 1604 comes before 162; here 162 is near the start of the group and 1604
    // follows 1325.
    r.add(ActorEvents_1604::staticClassInfo());
    r.add(ActorEvents_1629::staticClassInfo());
    r.add(ActorEvents_1664::staticClassInfo());
    r.add(ActorEvents_1684::staticClassInfo());
    r.add(ActorEvents_1692::staticClassInfo());
    r.add(ActorEvents_2142::staticClassInfo());
    r.add(ActorEvents_2198::staticClassInfo());
    r.add(ActorEvents_2202::staticClassInfo());
    r.add(ActorEvents_2234::staticClassInfo());
    r.add(ActorEvents_2340::staticClassInfo());
    r.add(ActorEvents_2342::staticClassInfo());
    r.add(ActorEvents_2349::staticClassInfo());
    r.add(ActorEvents_2365::staticClassInfo());
    r.add(ActorEvents_2402::staticClassInfo());
    r.add(ActorEvents_2404::staticClassInfo());
    // This ends the list at 73 entries, 22 design classes and 51 actor-type scripts, one for each
    // class header included above.
    r.add(ActorEvents_2426::staticClassInfo());
}

} // namespace scripts
