#include "game/behaviours/progress/Design_453_453_PlayerExitsLevel.h"

#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Region.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/progress/SwitchToMapScene.h"

namespace scripts {

namespace {
constexpr double kFadeSeconds = 2.0;
constexpr double kCircleSeconds = 2.0;
} // namespace

Design_453_453_PlayerExitsLevel::Design_453_453_PlayerExitsLevel() { nameMap->set("Exit Region", "_ExitRegion"); }

void Design_453_453_PlayerExitsLevel::init()
{
    addActorEntersRegionListener(_ExitRegion, guard([](std::shared_ptr<brisane::Actor> entering, fw::ArrayPtr) {
        if (!isInGroup(entering, PLAYER_GROUP)) return;
        pause();
        fadeOutForAllSounds(kFadeSeconds);
        switchScene(MAP_SCENE, createCircleOut(kCircleSeconds, 0), createCircleIn(kCircleSeconds, 0));
    }));
}

const fw::ClassInfo& Design_453_453_PlayerExitsLevel::staticClassInfo()
{
    using C = Design_453_453_PlayerExitsLevel;
    static const fw::ClassInfo info =
        declare<C>("scripts.Design_453_453_PlayerExitsLevel").field("_ExitRegion", &C::_ExitRegion).build();
    return info;
}

} // namespace scripts
