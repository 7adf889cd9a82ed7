#pragma once
// The wheel yokai boss: rolls after the player while she is outside her
// shelter and on blindly while she is inside it, bounces off obstacles, is
// left confused by an obstacle met inside one of four x windows, and is
// beaten by three landings on its top. The first two hits send it fleeing and
// shift the arena 800 px right; the third kills it. Its burning wheel rides
// beside it and kills the player on contact.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class Collision;
class Region;
} // namespace brisane

namespace scripts {

class Design_1120_1120_NewWanyudoBehaviour : public brisane::ActorScript {
    SCRIPT_CLASS(Design_1120_1120_NewWanyudoBehaviour, brisane::ActorScript)
public:
    bool _CanSeePlayer = false;
    bool _Stunned = false;
    std::shared_ptr<brisane::Actor> _Player;
    std::shared_ptr<brisane::Region> _Shelter;
    bool _MovingRight = false;
    bool _FacingRight = false;
    double _HP = 0;
    double _Speed = 5;
    std::shared_ptr<brisane::Actor> _WagonWheel;
    bool _Alive = true;
    double _StartingX = 0;
    double _StartingY = 0;
    std::string _MoveLeft;
    std::string _MoveRight;
    std::string _TurnLeft;
    std::string _TurnRight;
    std::shared_ptr<brisane::Region> _WeakRegion;
    bool _BumpedIntoBlock = false;
    std::shared_ptr<brisane::Actor> _CameraBarrier;

    void init() override;

private:
    // The step in which the player was last seen on its top: a landing
    // lasts several steps of contact and counts once.
    int64_t onTopStep_ = -2;

    double chaseSpeed() const;
    void roll(bool right);
    void steer();
    void chooseAnimation();
    void completeTurn();
    void holdWhileStunned();
    void followWithWheel();
    void animateWheel();
    void release();
    void listenForObstacle(int typeID, double windowLeft, double windowRight);
    void listenForBounce(int typeID);
    void bounce(const brisane::Collision& c);
    void onWheelContact(const brisane::Collision& c);
    void onStomp(const brisane::Collision& c);
    void flee();
    void shiftArena();
    void defeat(const fw::Dynamic& hp);
};

} // namespace scripts
