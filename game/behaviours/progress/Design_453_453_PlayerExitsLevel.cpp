/*
 * Waits for an actor to enter the exit region and, if it is the player, leaves for the map at
 * once. The listener captures nothing and keeps no flag.
 */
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

void Design_453_453_PlayerExitsLevel::init()
{
    addActorEntersRegionListener(_ExitRegion, [](std::shared_ptr<brisane::Actor> entering) {
        if (!isInGroup(entering, PLAYER_GROUP)) return;
        // Pausing comes first, so the level stands still while the screen closes.
        pause();
        // Sound and picture both take 2 seconds, so they end together.
        fadeOutForAllSounds(kFadeSeconds);
        switchScene(MAP_SCENE, createCircleOut(kCircleSeconds, 0), createCircleIn(kCircleSeconds, 0));
    });
}

const fw::ClassInfo& Design_453_453_PlayerExitsLevel::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.Design_453_453_PlayerExitsLevel")
            .attribute("Exit Region", BR_MEMBER(_ExitRegion))
            .build();
    return info;
}

} // namespace scripts
