#pragma once
// "Die In Pit": once the player has fallen below the scene, walking and the
// camera are taken away, the pause menus switched off and the actors of
// type 533 removed; after "Time Before Reload" seconds the scene reloads
// behind a fade-out of "Fade Time" seconds and a 1-second fade-in, and 3
// seconds later the sound of channel 3 fades out.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_16_16_DieinPit : public brisane::ActorScript {
    SCRIPT_CLASS(Design_16_16_DieinPit, brisane::ActorScript)
public:
    double _FadeTime = 0;         // seconds
    double _TimeBeforeReload = 0; // seconds

    void init() override;

private:
    void fall();
    void reload();
};

} // namespace scripts
