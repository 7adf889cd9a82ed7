/*
 * Describes a script that has no behaviour of its own, only two flags.
 */
#include "game/behaviours/blocks/Design_269_269_TenguSwitchSound.h"

namespace scripts {

const fw::ClassInfo& Design_269_269_TenguSwitchSound::staticClassInfo()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const fw::ClassInfo info = declare<Self>("scripts.Design_269_269_TenguSwitchSound")
                                          .attribute("Down Sound Played", BR_MEMBER(_DownSoundPlayed))
                                          .attribute("Up Sound Played", BR_MEMBER(_UpSoundPlayed))
                                          .build();
    return info;
}

} // namespace scripts
