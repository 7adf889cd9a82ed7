#include "game/scenes/levels/SceneEvents_120.h"

#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/levels/CaveEvents.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

namespace {
constexpr int kMusic = 711;
// A "Player X" short of this was not left by the way in from the first
// room, whose music plays on: the room starts the music itself.
constexpr double kOwnMusicBelowX = 5800;
} // namespace

void SceneEvents_120::init()
{
    startLevel();
    resetCoins();
    stopSoundOnChannel(SECOND_MUSIC_CHANNEL);
    if (isNumber(progress::PlayerX) && numberOf(progress::PlayerX) < kOwnMusicBelowX) loopMusic(kMusic);
    restoreCaveCheckpoint(getActor(CAVE_PLAYER));
    rememberSceneWidthUnlessCheckpoint();
    addFadeOutAndRecycle(*this, 2);
    addRiseAfterPlayerTouch(*this);
    addCaveSecretEntrance(*this, 1, SecretMusic::KeepPlaying);
    addCaveLayerFade(*this, 816, 0);
}

const fw::ClassInfo& SceneEvents_120::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.SceneEvents_120").attribute("Activated", BR_MEMBER(_Activated)).build();
    return info;
}

} // namespace scripts
