#pragma once
// A creature that is hit and then stays dizzy: a sound as "Hit" starts and
// another as "Confusion" starts; "Confusion" loops over its frames 1 to 8.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_765 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_765, brisane::ActorScript)
public:
    void init() override;
};

} // namespace scripts
