#pragma once
// A door of a pair: "up" in the small region in front of it carries the
// player, under the screen overlays, to the door named "Exit Door", with the
// facing and idle animation this door's attributes give. Two doors that
// name each other make a two-way passage.

#include <memory>
#include <string>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class Region;
}

namespace scripts {

class Design_1076_1076 : public brisane::ActorScript {
    SCRIPT_CLASS(Design_1076_1076, brisane::ActorScript)
public:
    std::shared_ptr<brisane::Actor> _Player;
    std::shared_ptr<brisane::Region> _Doorregion;
    double _RoomX = 0;
    double _RoomY = 0;
    double _ReturnedX = 0;
    double _ReturnedY = 0;
    bool _Transitioning = false;
    bool _Pushing = false;
    bool _PushingLeft = false;
    std::string _IdleDirection = "Idle Right";
    bool _FacingRight = false;
    std::shared_ptr<brisane::Actor> _ExitDoor;
    bool _RegionCreated = false;
    bool _UpDisplayed = false;
    std::shared_ptr<brisane::Actor> _EnterSymbol;

    void init() override;
};

} // namespace scripts
