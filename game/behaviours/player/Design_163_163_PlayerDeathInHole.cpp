/*
 * Watches the player from the scene and reacts to the first fall into a pit. init raises _alive
 * and adds one update listener, which lowers it again when the fall is seen, so the sounds are
 * changed only once.
 */
#include "game/behaviours/player/Design_163_163_PlayerDeathInHole.h"

#include "engine/models/Actor.h"
#include "engine/models/Sound.h"
#include "game/behaviours/player/PitFall.h"

namespace scripts {

namespace {
constexpr int MUSIC_CHANNEL = 1;
constexpr int LOSE_CHANNEL = 3;
} // namespace

void Design_163_163_PlayerDeathInHole::init()
{
    set(_alive, true);
    // Without a "Player" there is nobody to watch.
    addWhenUpdatedListener(nullptr, [this] {
        // The null test has to come first, as the last test dereferences _Player.
        if (!_Player || !_alive || !fellIntoPit(*_Player)) return;
        set(_alive, false);
        // Everything is silenced before the theme starts; stopping afterwards would cut the theme
        // off too.
        stopAllSounds();
        stopSoundOnChannel(MUSIC_CHANNEL);
        playSoundOnChannel(_LevelLoseTheme, LOSE_CHANNEL);
        if (!_CoinsCollected) set(_CoinsCollected, true);
    });
}

const fw::ClassInfo& Design_163_163_PlayerDeathInHole::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_163_163_PlayerDeathInHole")
                                          .attribute("Player", BR_MEMBER(_Player))
                                          .attribute("Level Lose Theme", BR_MEMBER(_LevelLoseTheme))
                                          .attribute("alive?", BR_MEMBER(_alive))
                                          .attribute("CoinsCollected", BR_MEMBER(_CoinsCollected))
                                          .build();
    return info;
}

} // namespace scripts
