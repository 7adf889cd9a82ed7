#pragma once
// An actor that turns red when it touches a member of group 19.

#include "game/behaviours/creatures/RedOnContact.h"

namespace scripts {

class ActorEvents_1128 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_1128, brisane::ActorScript)
public:
    bool _Pushing = false;  // carried as data only
    bool _Collided = false; // carried as data only

    void init() override { turnRedOnContact(*this); }
};

} // namespace scripts
