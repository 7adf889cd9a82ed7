#pragma once
// Two flags that the data sets on a switch's companion; nothing reads them.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_269_269_TenguSwitchSound : public brisane::ActorScript {
    SCRIPT_CLASS(Design_269_269_TenguSwitchSound, brisane::ActorScript)
public:
    bool _DownSoundPlayed = false;
    bool _UpSoundPlayed = false;
};

} // namespace scripts
