#pragma once
// The kappa: walks to and fro by its animation, turns at markers (group 7)
// and walls, pushes objects (group 4) at half speed, shows its hit pose and
// turns about when the player touches it, punches her away from its sides,
// bounces her off its head and dies when an object lands on it.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_139_139_KappaBehaviour : public brisane::ActorScript {
    SCRIPT_CLASS(Design_139_139_KappaBehaviour, brisane::ActorScript)
public:
    std::string _WalkLeft, _WalkRight, _PushLeft, _PushRight, _TurnLeft, _TurnRight, _HitLeft, _HitRight;
    double _WalkSpeed = 0;
    bool _FacingLeft = false;
    bool _Alive = false;
    bool _Pushing = false;  // carried as data only
    bool _Collided = false; // carried as data only
    double _PunchForce = 0;
    std::string _PunchLeft, _PunchRight, _DeathLeft, _DeathRight, _IdleLeft, _IdleRight;
    bool _Idling = false;
    bool _Slapped = false;

    void init() override;

private:
    void move();
    void startPushing(const brisane::Collision& c);
    void reactToHit(const brisane::Collision& c);
    void turnAt(bool toRight);
    void punch(const brisane::Collision& c);
    void punchSide(const std::shared_ptr<brisane::Actor>& her, bool toLeft);
    void crush();
    // Shows the hit pose facing one way, then turns and walks (or idles) the other.
    void hitAndTurn(bool facingLeft);
};

} // namespace scripts
