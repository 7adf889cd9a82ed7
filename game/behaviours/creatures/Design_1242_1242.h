#pragma once
// The falling mover: falls, splashes where it lands and starts again from the top; fallen out of the scene it restarts from the height in "Starting X".

#include <memory>
#include <string>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class Actor;
class Sound;
} // namespace brisane

namespace scripts {

class Design_1242_1242 : public brisane::ActorScript {
    SCRIPT_CLASS(Design_1242_1242, brisane::ActorScript)
public:
    double _StartingX = 0; // the restart height after falling out of the scene
    double _EndingX = 0;   // not read
    double _Speed = 10;
    bool _GoingLeft = true; // not read

    void init() override;
};

} // namespace scripts
