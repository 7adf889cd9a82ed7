#pragma once
// The hopping coin thief: hops after the player (kicked up at frame 5 and
// down at frame 11 of its animation), jumps over walls and objects, is kept
// out of the scene's bottom and away above the screen, and snatches the
// falling coins it touches.

#include <memory>
#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_707_707 : public brisane::ActorScript {
    SCRIPT_CLASS(Design_707_707, brisane::ActorScript)
public:
    std::shared_ptr<brisane::Actor> _Player;
    bool _FacingRight = false;
    bool _Thief = true;       // carried as data only
    bool _OnGround = true;
    bool _Stunned = false;    // carried as data only
    bool _Runningaway = false; // carried as data only
    bool _Panicking = false;  // carried as data only ("Active")
    double _PunchForce = 0;   // carried as data only
    double _TanukisCoins = 0; // carried as data only
    std::string _WalkRight;   // carried as data only
    bool _FacingLeft = false; // carried as data only
    std::string _WalkLeft;    // carried as data only

    void init() override;

private:
    void chase();
    // A wall (diagonal leap) or object (straight up) jump from the contact.
    void jumpFrom(const brisane::Collision& c, bool overObject);
    // Kicked up; after a second the fall is stopped and, when `lands`, it stands again.
    void kickUp(double strength, bool lands);
    void guard();
    void snatch(const brisane::Collision& c);
    void hop();
};

} // namespace scripts
