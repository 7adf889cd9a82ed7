#pragma once
// The coin that also drops a pickup: the player's touch counts it as the
// ordinary coin does and releases an actor of type 2365 from the top of the
// scene, 150 pixels to the coin's right, falling with the coin's own y speed.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_1269_1269 : public brisane::ActorScript {
    SCRIPT_CLASS(Design_1269_1269, brisane::ActorScript)
public:
    bool _Collected = false; // from the data; not used by the coin itself

    void init() override;

private:
    bool taken_ = false;
};

} // namespace scripts
