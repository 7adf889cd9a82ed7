#pragma once
// The tanuki coin thief: wanders, flees and vanishes past a coinless player;
// chases a player who holds coins and steals one on touch, then runs away
// with it; a stomp stuns it and makes it throw the stolen coin back out; a
// touch on its side knocks her back for a quarter second.

#include <memory>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_309_309_TanukiBehaviour : public brisane::ActorScript {
    SCRIPT_CLASS(Design_309_309_TanukiBehaviour, brisane::ActorScript)
public:
    std::shared_ptr<brisane::Actor> _Player;
    bool _FacingRight = false;
    bool _Thief = true;
    bool _OnGround = true; // carried as data only
    bool _Stunned = false;
    bool _Runningaway = false;
    bool _Panicking = false;
    double _PunchForce = 0; // carried as data only
    double _TanukisCoins = 0;

    void init() override;

private:
    double dx() const;
    double dy() const;
    // Sets the velocity and, unless the current animation is `unless`, the animation.
    void runWith(double speed, const char* animation, const char* unless);
    void watchWithoutCoins();
    void chase();
    void runAway();
    void knockBack(const brisane::Collision& c);
    void steal(const brisane::Collision& c);
    void stomped(const brisane::Collision& c);
    void throwCoin(double direction, bool frontFirst);
    void obstacle(const brisane::Collision& c);
    void vanish(bool toRight);
};

} // namespace scripts
