/*
 * Builds a cave room at scene start from the shared cave helpers, giving them this room's own
 * numbers.
 */
#include "game/scenes/levels/SceneEvents_31.h"

#include "game/scenes/levels/CaveEvents.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

namespace {
constexpr int kMusic = 711;
} // namespace

void SceneEvents_31::init()
{
    resetCoins();
    playLevelMusic(kMusic);
    restoreCaveCheckpoint(getActor(CAVE_PLAYER));
    rememberSceneWidthUnlessCheckpoint();
    addFadeOutAndRecycle(*this, 2);
    addRiseAfterPlayerTouch(*this);
    // The music is left running at this entrance, where SceneEvents_20 asks for a fade-out in the
    // same call.
    addCaveSecretEntrance(*this, 1, SecretMusic::KeepPlaying);
    addExitToMap(*this, 3);
    addCaveLayerFade(*this, 560, 1);
    addCaveLayerFade(*this, 816, 0);
}

const fw::ClassInfo& SceneEvents_31::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.SceneEvents_31").attribute("Activated", BR_MEMBER(_Activated)).build();
    return info;
}

} // namespace scripts
