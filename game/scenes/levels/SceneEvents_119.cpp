/*
 * Prepares "Player X" in two opposite cases, then registers the room's events. The hidden entrance
 * keeps the music, while the way on stores 5840, 260 as the arrival in scene 120.
 */
#include "game/scenes/levels/SceneEvents_119.h"

#include "game/scenes/levels/CaveEvents.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

namespace {
constexpr int kMusic = 711;
constexpr int kNextRoom = 120;
constexpr int kArrivalX = 5840, kArrivalY = 260;
} // namespace

void SceneEvents_119::init()
{
    resetCoins();
    playLevelMusic(kMusic);
    restoreCaveCheckpoint(getActor(CAVE_PLAYER));
    // With a checkpoint the line above reads "Player X" and this one leaves it alone; without one
    // nothing is restored and the value is overwritten.
    rememberSceneWidthUnlessCheckpoint();
    addRiseAfterPlayerTouch(*this);
    addCaveSecretEntrance(*this, 4, SecretMusic::KeepPlaying);
    addExitToMap(*this, 5);
    addCaveLayerFade(*this, 560, 1);
    addRoomMove(*this, 3, kNextRoom, kArrivalX, kArrivalY);
}

const fw::ClassInfo& SceneEvents_119::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_119")
                                          .attribute("Activated", BR_MEMBER(_Activated))
                                          .attribute("Cutscene", BR_MEMBER(_Cutscene))
                                          .build();
    return info;
}

} // namespace scripts
