#pragma once
// A floor switch pressed from above by the player (group 0) or by objects of
// groups 4 and 8. Pressed, it shows "Switch Down" and lowers its "Tengu
// Block"; 100 ms after the last press it springs back to "Switch Up" and the
// block rises again once the game runs. The first press plays a two-second
// cutscene: the camera on the block, the game and its pause menus held.
// Each lowering and raising sounds once, and only when the switch or the
// block is on screen; the first raise after the scene starts is silent.

#include <memory>
#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_142_142_SwitchBehaviour : public brisane::ActorScript {
    SCRIPT_CLASS(Design_142_142_SwitchBehaviour, brisane::ActorScript)
public:
    std::string _SwitchUp;
    std::string _Swithcdown;
    bool _Collided = false;
    bool _Colliding = false;
    std::shared_ptr<brisane::Actor> _TenguBlock;
    bool _Cutscene = false;
    bool _CutsceneTwoPlayed = false;
    bool _UpSoundPlayed = false;
    bool _DownSoundPlayed = false;

    void init() override;

private:
    void lowerBlock();
    void raiseBlock();
    bool heard();
};

} // namespace scripts
