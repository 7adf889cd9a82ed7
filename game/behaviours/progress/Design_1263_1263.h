#pragma once
// An inventory item: the player's touch inserts its "ItemName" into "Item
// List" at position 4 (at the end of a shorter list), then it shows
// "Collected", plays its sound and is gone 200 ms later.

#include <memory>
#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_1263_1263 : public brisane::ActorScript {
    SCRIPT_CLASS(Design_1263_1263, brisane::ActorScript)
public:
    bool _Collected = false;   // from the data; not used by the item itself
    std::string _ItemName;     // the entry recorded
    std::shared_ptr<brisane::Sound> _CollectedSFX;

    void init() override;
};

} // namespace scripts
