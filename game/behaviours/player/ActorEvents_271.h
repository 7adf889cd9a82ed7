#pragma once
// The actor script of the on-screen button type: it carries the button's
// fields and leaves the scene when it starts.

#include "game/behaviours/player/OnScreenButton.h"

namespace scripts {

class ActorEvents_271 : public OnScreenButton {
    SCRIPT_CLASS(ActorEvents_271, OnScreenButton)
public:
    void init() override { leaveAnchored(false); }
};

} // namespace scripts
