#pragma once
// The dummy puzzle block's own script: it only carries "Block Selection".

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_1122 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_1122, brisane::ActorScript)
public:
    double _BlockSelection = 0;
};

} // namespace scripts
