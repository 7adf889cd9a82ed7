#pragma once
// The horizontal mover: flies left or right and is put back at its start x past its end x, until it is collected.

#include <memory>
#include <string>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class Actor;
class Sound;
} // namespace brisane

namespace scripts {

class Design_1140_1140 : public brisane::ActorScript {
    SCRIPT_CLASS(Design_1140_1140, brisane::ActorScript)
public:
    double _StartingX = 0;
    double _EndingX = 0;
    double _Speed = 0;
    bool _GoingLeft = true;

    void init() override;
};

} // namespace scripts
