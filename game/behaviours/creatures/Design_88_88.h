#pragma once
// The punching yokai: walks by its walk animations, turns at markers
// (groups 7 and 8), punches the player or an object (group 4) away from its
// sides, bounces her off its head, is bounced up from below and dies when
// an object lands on it, leaving its defeat actor.

#include <memory>
#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_88_88 : public brisane::ActorScript {
    SCRIPT_CLASS(Design_88_88, brisane::ActorScript)
public:
    std::string _WalkLeft, _WalkRight;
    bool _FacingLeft = true;
    double _WalkSpeed = 0;
    bool _Punching = false;
    std::string _PushLeft, _PushRight;
    bool _Colliding = false;             // carried as data only
    bool _Collided = false;              // carried as data only
    std::string _DeathLeft, _DeathRight; // carried as data only
    bool _Alive = true;
    double _PunchForce = 0;

    void init() override;

private:
    void walk();
    void punchPlayer(const std::shared_ptr<brisane::Actor>& her, bool toLeft);
    void punchObject(const std::shared_ptr<brisane::Actor>& thing, bool toLeft);
    void stomped();
    void turn(const brisane::Collision& c);
};

} // namespace scripts
