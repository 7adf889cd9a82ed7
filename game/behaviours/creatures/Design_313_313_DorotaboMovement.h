#pragma once
// The Dorotabo mud yokai: walks by its walk animations; bumping a turn
// marker on the side it walks toward makes it sink, rise facing the other
// way and walk off, each change at frame 11 of the running animation. A
// player standing on it is pushed down.

#include <memory>
#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_313_313_DorotaboMovement : public brisane::ActorScript {
    SCRIPT_CLASS(Design_313_313_DorotaboMovement, brisane::ActorScript)
public:
    std::string _WalkLeftAnimation;
    bool _FacingLeft = false;
    std::string _WalkRightAnimation;
    double _WalkingSpeed = 0;
    std::shared_ptr<brisane::Actor> _Player; // carried as data only
    std::string _SinkLeft;
    double _StartX = 0;
    std::string _RiseLeft, _RiseRight, _SinkRight;

    void init() override;
    void forwardMessage(const std::string&) override {}

private:
    // While `animation` shows: standing still, and at frame 11 on to `next`
    // (with the walking velocity `then`, when it leads to a walk).
    void holdThenSwitch(const std::string& animation, const std::string& next, double then, bool walks);
};

} // namespace scripts
