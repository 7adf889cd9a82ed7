#pragma once
// The bone, a lasting collectible: counted into "Game List" and "Total
// Bones" once per saved game. Touched, it plays its sound and shows
// "Collected" where it lies. Its "BoneNumber" attribute is the field
// `_TapeNumber`.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_430_430 : public brisane::ActorScript {
    SCRIPT_CLASS(Design_430_430, brisane::ActorScript)
public:
    bool _Collected = false;
    std::string _TapeNumber; // "BoneNumber": the flag appended to "Game List"
    double _BlockValue = 0;

    void init() override;
};

} // namespace scripts
