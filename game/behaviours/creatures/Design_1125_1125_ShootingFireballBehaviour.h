#pragma once
// A fireball flying along one line: it burns, goes out past one x, and is put back at its start past another.

#include <memory>
#include <string>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class Actor;
class Sound;
} // namespace brisane

namespace scripts {

class Design_1125_1125_ShootingFireballBehaviour : public brisane::ActorScript {
    SCRIPT_CLASS(Design_1125_1125_ShootingFireballBehaviour, brisane::ActorScript)
public:
    double _StartingX = 0;
    double _EndingX = 0;
    double _Speed = 0;
    bool _GoingLeft = true;
    double _ReturnNumber = 0;

    void init() override;
};

} // namespace scripts
