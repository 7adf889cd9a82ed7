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
    SCRIPT_CLASS(Design_10_10_Walking, brisane::ActorScript)
public:
    double speed = 3;
    fw::ArrayPtr moves = fw::newArray();
    fw::StringMapPtr jumpTable = fw::newStringMap();
    int lives = 3;
    double gravity = 9.8;
    bool canRun = true;
    std::string label = "walker";
    int tint = 0;
    std::shared_ptr<brisane::Sound> stepSound;
    std::string jumpKey = "action1";

    void init() override;

private:
    void step();
};

} // namespace scripts
