#pragma once
// The puzzle's six block: held on its column, it vanishes two seconds after
// a puzzle block beside it starts clearing.

#include <memory>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_1116 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_1116, brisane::ActorScript)
public:
    double _StartingX = 0;
    std::shared_ptr<brisane::ActorType> _OwnType; // carried for the data
    double _SelfValue = 0;                        // carried for the data
    double _Value = 0;                            // carried for the data

    void init() override;
};

} // namespace scripts
