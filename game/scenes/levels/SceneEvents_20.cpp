/*
 * Builds a cave room in one pass at scene start by handing this scene and the room's own numbers
 * to shared cave helpers.
 */
#include "game/scenes/levels/SceneEvents_20.h"

#include "game/scenes/levels/CaveEvents.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

namespace {
constexpr int kMusic = 706;
} // namespace

void SceneEvents_20::init()
{
    resetCoins();
    playLevelMusic(kMusic);
    restoreCaveCheckpoint(getActor(CAVE_PLAYER));
    makeAlwaysSimulated({1737, 1738});
    addRecyclePairOnTouch(*this, CAVE_PLAYER);
    addFadeOutAndRecycle(*this, 2);
    addRiseAfterPlayerTouch(*this);
    addCaveSecretEntrance(*this, 1, SecretMusic::FadeOut);
    // The same member goes to this call and to addLanternDetection below, so both are given one
    // flag, which starts out false.
    addCaveFollowers(*this, _LanternInScene);
    addExitToMap(*this, 3);
    addLanternDetection(*this, _LanternInScene, false);
    addCaveLayerFade(*this, 629, 1);
    addCaveLayerFade(*this, 560, 0);
}

const fw::ClassInfo& SceneEvents_20::staticClassInfo()
{
    // Built on the first call and reused afterwards; the spaced names are the keys for the two
    // members.
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_20")
                                          .attribute("Activated", BR_MEMBER(_Activated))
                                          .attribute("Lantern In Scene", BR_MEMBER(_LanternInScene))
                                          .build();
    return info;
}

} // namespace scripts
