#pragma once
// A one-time item: the player's touch appends its "ItemName" to "Game
// List", then it shows "Collected", plays its sound and is gone 200 ms
// later. Once taken, it comes back as "Blank" and records nothing.

#include <memory>
#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_1224_1224 : public brisane::ActorScript {
    SCRIPT_CLASS(Design_1224_1224, brisane::ActorScript)
public:
    bool _Collected = false;   // from the data; not used by the item itself
    std::string _ItemName;     // the entry recorded
    std::shared_ptr<brisane::Sound> _CollectedSFX;

    void init() override;
};

} // namespace scripts
