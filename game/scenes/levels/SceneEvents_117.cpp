/*
 * Builds the room from the shared cave events, run once in init. The restore goes by actor type
 * 608, while the touch event watches the placed actor 198. The events work alone except for two
 * that meet in _LanternInScene.
 */
#include "game/scenes/levels/SceneEvents_117.h"

#include "game/scenes/levels/CaveEvents.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

namespace {
constexpr int kMusic = 706;
constexpr int kNextRoom = 118;
constexpr int kArrivalX = 60, kArrivalY = 300;
} // namespace

void SceneEvents_117::init()
{
    resetCoins();
    playLevelMusic(kMusic);
    restoreCaveCheckpointOfType(CAVE_PLAYER_TYPE);
    makeAlwaysSimulated({1737, 1738});
    addRecyclePairOnTouch(*this, CAVE_PLAYER);
    addRiseAfterPlayerTouch(*this);
    addCaveSecretEntrance(*this, 1, SecretMusic::FadeOut);
    // Takes the member by reference, as addLanternDetection does below: detection sets the flag
    // and the followers see the change on a later frame. A copy would stay false.
    addCaveFollowers(*this, _LanternInScene);
    addExitToMap(*this, 3);
    addRoomMove(*this, 2, kNextRoom, kArrivalX, kArrivalY);
    addLanternDetection(*this, _LanternInScene, true);
    addCaveLayerFade(*this, 629, 1);
}

const fw::ClassInfo& SceneEvents_117::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_117")
                                          .attribute("Activated", BR_MEMBER(_Activated))
                                          .attribute("Lantern In Scene", BR_MEMBER(_LanternInScene))
                                          .build();
    return info;
}

} // namespace scripts
