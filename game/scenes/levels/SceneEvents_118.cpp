/*
 * Tells a restart from an arrival by the stored "Player X" alone. On a restart it starts the
 * music, places the player and lights the cave; on an arrival it leaves channel 1 and the coins as
 * they are.
 */
#include "game/scenes/levels/SceneEvents_118.h"

#include "engine/models/Actor.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/levels/CaveEvents.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

namespace {
constexpr int kMusic = 706;
// A "Player X" beyond this was stored by a checkpoint of this room, not by
// the way in from the first room.
constexpr double kRestartBeyondX = 70;
constexpr double kRestartRaise = 20;
} // namespace

void SceneEvents_118::init()
{
    startLevel();
    stopSoundOnChannel(SECOND_MUSIC_CHANNEL);
    // SceneEvents_117 stores 60 on the way in, which is not beyond 70, so the block is skipped; a
    // checkpoint at x 500 enters it. The isNumber test comes first so that a value of another kind
    // is not compared.
    if (isNumber(progress::PlayerX) && numberOf(progress::PlayerX) > kRestartBeyondX) {
        loopMusic(kMusic);
        forEachLiveActorOfType(CAVE_PLAYER_TYPE, [](brisane::Actor& a) {
            a.setX(numberOf(progress::PlayerX));
            a.setY(numberOf(progress::PlayerY) - kRestartRaise);
        });
        lightCave();
    }
    addFadeOutAndRecycleOfType(*this, 2, CAVE_PLAYER_TYPE);
    addCaveLayerFade(*this, 560, 0);
}

const fw::ClassInfo& SceneEvents_118::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_118")
                                          .attribute("Activated", BR_MEMBER(_Activated))
                                          .attribute("Lantern In Scene", BR_MEMBER(_LanternInScene))
                                          .build();
    return info;
}

} // namespace scripts
