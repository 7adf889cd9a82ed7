#pragma once
// An actor held on the x it started at.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_1088 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_1088, brisane::ActorScript)
public:
    double _Y = 0;         // carried for the data
    double _X = 0;
    double _StartingX = 0; // carried for the data

    void init() override;
};

} // namespace scripts
