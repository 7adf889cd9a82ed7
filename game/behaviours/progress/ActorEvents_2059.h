#pragma once
// The level's map piece: taken once per level visit, it records "Map" in
// "Level Specific List" and is gone 200 ms later; a map piece of a level
// whose map is already held is removed at once.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_2059 : public brisane::ActorScript {
    SCRIPT_CLASS(ActorEvents_2059, brisane::ActorScript)
public:
    std::string _TapeNumber; // "BoneNumber": declared by the data, not used

    void init() override;
};

} // namespace scripts
