/*
 * Wires up two callbacks at scene start and keeps no state of its own: a timer for the looping
 * sound and a region listener for the way out. The scene change hangs on the save's callback, so
 * it is not requested until that callback runs.
 */
#include "game/scenes/towns/SceneEvents_80.h"

#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/behaviours/progress/SwitchToMapScene.h"
#include "game/scenes/towns/TownScenes.h"

namespace scripts {

namespace {
constexpr double kMusicDelayMs = 1000;
constexpr double kFadeSeconds = 2, kCircleSeconds = 1;
} // namespace

void SceneEvents_80::init()
{
    runLater(kMusicDelayMs, [] { loopSoundOnChannel(getSound(MUSIC), MUSIC_CHANNEL); });
    addActorEntersRegionListener(getRegion(EXIT_REGION), [](std::shared_ptr<brisane::Actor> entering) {
        if (!isInGroup(entering, PLAYER_GROUP)) return;
        pause();
        fadeOutForAllSounds(kFadeSeconds);
        // The callback ignores its bool, so the map follows whichever value the save reports.
        saveGame(progress::SaveFile, [](bool) { switchWithCircles(MAP_SCENE, kCircleSeconds, kCircleSeconds); });
    });
}

const fw::ClassInfo& SceneEvents_80::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_80").build();
    return info;
}

} // namespace scripts
