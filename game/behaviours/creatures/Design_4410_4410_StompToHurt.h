#pragma once
// A creature that the player hurts by landing on it: each landing throws
// her back up and lowers by one the "HP" of the creature's behaviour named
// in "Behaviour", announced, so that behaviour's own death follows. The
// blow that takes the HP below 1 brings the creature's reward (the actor in
// "Reward") to just above where it stood.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_4410_4410_StompToHurt : public brisane::ActorScript {
    SCRIPT_CLASS(Design_4410_4410_StompToHurt, brisane::ActorScript)
public:
    std::string _Behaviour = "Wanyudo Behaviour";
    std::shared_ptr<brisane::Actor> _Reward;

    void init() override;
};

} // namespace scripts
