#pragma once
// Actor type 702: carries "Frame Number" for the data and does nothing else.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_702 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_702, brisane::ActorScript)
public:
    double _FrameNumber = 0;
};

} // namespace scripts
