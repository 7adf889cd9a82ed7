#pragma once
// The sample's key-driven walker: the arrows move it (all four ways in a scene
// without gravity, left and right otherwise), its jump key makes it jump,
// with its step sound and a coin for every jump. An actor whose "Can Run" is
// off ignores the keys; the one that runs is followed by the camera.

#include <memory>
#include <string>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class Sound;
}

namespace scripts {

class Design_10_10_Walking : public brisane::ActorScript {
    FW_CLASS_INFO
public:
    double speed = 0;
    fw::ArrayPtr moves;
    fw::StringMapPtr jumpTable;
    int lives = 0;
    double gravity = 0;
    bool canRun = false;
    std::string label;
    int tint = 0;
    std::shared_ptr<brisane::Sound> stepSound;
    std::string jumpKey;

    explicit Design_10_10_Walking(brisane::Actor* actor);

    void init() override;

private:
    void step();
};

} // namespace scripts
