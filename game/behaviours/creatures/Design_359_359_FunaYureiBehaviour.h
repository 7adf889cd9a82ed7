#pragma once
// The Funa-yurei: sweeps sideways from its start marker, drops whoever it catches below the scene, and at its end marker fades, crosses the music over and goes back to its start.

#include <memory>
#include <string>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class Actor;
class Sound;
} // namespace brisane

namespace scripts {

class Design_359_359_FunaYureiBehaviour : public brisane::ActorScript {
    SCRIPT_CLASS(Design_359_359_FunaYureiBehaviour, brisane::ActorScript)
public:
    double _Speed = 0;
    double _StartingX = 0;
    double _StartingY = 0;
    std::shared_ptr<brisane::Sound> _LevelMusic; // carried as data only
    std::shared_ptr<brisane::Actor> _Player;

    void forwardMessage(const std::string&) override {}

    void init() override;
};

} // namespace scripts
