#pragma once
// The Hitotsume-kozo: walks to and fro, turns away from whatever its side
// bumps into, turns toward the player and pushes her when she touches its
// side, bounces her off its head and itself off hers, and dies when an
// object (group 4) lands on it, leaving its defeat actor.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_69_69_HitotsumeKozoWalking : public brisane::ActorScript {
    SCRIPT_CLASS(Design_69_69_HitotsumeKozoWalking, brisane::ActorScript)
public:
    std::string _WalkLeft, _WalkRight;
    bool _FacingLeft = true;
    double _WalkSpeed = 0;
    bool _Pushing = false;
    std::string _PushLeft, _PushRight;
    bool _Colliding = false; // carried as data only
    bool _Collided = false;
    std::string _DeathLeft, _DeathRight; // carried as data only
    bool _Alive = true;

    void init() override;
    void forwardMessage(const std::string&) override {}

private:
    void walk();
    void sideContact(const brisane::Collision& c);
    void stomped();
};

} // namespace scripts
