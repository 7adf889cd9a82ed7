/*
 * Steers an actor by setting its velocity afresh from the measured distance and direction to a
 * goal. The target variant adds a collision flag that the listener raises and the next follow()
 * reads, then clears.
 */
#include "game/behaviours/player/Chaser.h"

#include <cmath>

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"

namespace scripts {

void Chaser::measureScreenDiagonal()
{
    const double w = getScreenWidth(), h = getScreenHeight();
    set(_ScreenDiagonal, std::sqrt(w * w + h * h));
}

void Chaser::chase(double goalX, double goalY, bool halt)
{
    set(_DistanceX, goalX - actor->getXCenter());
    set(_DistanceY, goalY - actor->getYCenter());
    set(_Distance, std::sqrt(_DistanceX * _DistanceX + _DistanceY * _DistanceY));
    set(_Direction, std::atan2(_DistanceY, _DistanceX) * DEGREES);
    double angle = 0, speed = 0;
    if (_Distance > _Margin && !halt) {
        angle = _Direction;
        // Easing needs measureScreenDiagonal() first, because the diagonal starts at 0 and is the
        // divisor. With speed 30, minimum 5, margin 0, diagonal 1000 and distance 500 the result
        // is 5 + 30 * 500 / 1000 = 20.
        speed = _Easing ? _MinimumEasingSpeed + _Speed * (_Distance - _Margin) / _ScreenDiagonal : _Speed;
    }
    actor->setVelocity(angle, speed);
}

bool TargetChaser::targetLive() const { return _TargetActor && _TargetActor->isAlive(); }

void TargetChaser::follow(double goalX, double goalY)
{
    if (!targetLive()) return;
    chase(goalX, goalY, _StopwhenColliding && _Collided);
    set(_Collided, false);
}

void TargetChaser::followTarget(double yShift)
{
    // Tested here as well as in follow(), since the arguments already dereference the target.
    if (targetLive()) follow(_TargetActor->getXCenter(), _TargetActor->getYCenter() + yShift);
}

void TargetChaser::listenForTargetContact()
{
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (c->otherActor == _TargetActor) set(_Collided, true);
    });
}

} // namespace scripts
