#pragma once
// A door entered with "up" from its door region: under the screen overlay
// the game stands still for a second and the player arrives at ("Room X",
// "Room Y"), facing right. Walking into the "Exit Region" puts her back in
// front of the door at once. The pause menus are off while it transitions.

#include <memory>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class Region;
}

namespace scripts {

class Design_869_869_EnterDoor : public brisane::ActorScript {
    SCRIPT_CLASS(Design_869_869_EnterDoor, brisane::ActorScript)
public:
    std::shared_ptr<brisane::Actor> _Player;
    std::shared_ptr<brisane::Region> _Doorregion;
    double _RoomX = 0;
    double _RoomY = 0;
    std::shared_ptr<brisane::Region> _ExitRegion;
    double _ReturnedX = 0;
    double _ReturnedY = 0;
    bool _Transitioning = false;
    bool _Pushing = false;
    bool _PushingLeft = false;
    bool _UpDisplayed = false;
    std::shared_ptr<brisane::Actor> _EnterSymbol;

    void init() override;
};

} // namespace scripts
