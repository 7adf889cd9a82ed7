#pragma once
// What the camera followers and the actor followers share: an actor that
// heads for a goal point by velocity. Beyond the margin it moves straight
// at the point, at the minimum easing speed plus a part that grows with
// the distance left beyond the margin (measured against the screen
// diagonal), or at a constant speed without easing; within the margin, or
// when told to halt, it stops. What it measured on the way is published
// as attributes.
//
// TargetChaser adds the followed actor and the halt while the chaser
// touches it; the concrete behaviours choose the goal point.

#include <memory>

#include "engine/behavior/ActorScript.h"
#include "game/behaviours/player/InheritedField.h"

namespace brisane {
class Collision;
}

namespace scripts {

class Chaser : public brisane::ActorScript {
public:
    using ActorScript::ActorScript;

    double _DistanceX = 0;
    double _DistanceY = 0;
    double _Distance = 0;
    double _Direction = 0;
    double _Speed = 30;
    double _Margin = 0;
    bool _Easing = true;
    double _MinimumEasingSpeed = 5;
    double _ScreenDiagonal = 0;

    // Radians to degrees, the reciprocal of the actor's degrees-to-radians factor.
    static constexpr double DEGREES = 57.29577951308402;

    // The attribute lines of a class C derived from Chaser: "Distance X" to
    // "Screen Diagonal", in this order.
    template <class C> static void declareChase(brisane::ScriptBuilder<C>& b);

protected:
    // The screen's diagonal in pixels, announced.
    void measureScreenDiagonal();
    // Publishes the distance and direction from the own centre to the goal,
    // then sets the velocity: toward the goal beyond the margin unless
    // `halt`, else none.
    void chase(double goalX, double goalY, bool halt = false);
};

class TargetChaser : public Chaser {
public:
    using Chaser::Chaser;

    std::shared_ptr<brisane::Actor> _TargetActor;
    bool _StopwhenColliding = true;
    bool _Collided = false;

    // The attribute lines of a class C derived from TargetChaser: "Target
    // Actor", the chase lines, "Stop when Colliding" and "Collided".
    template <class C> static void declareTargetChase(brisane::ScriptBuilder<C>& b);

protected:
    // The target is set and alive.
    bool targetLive() const;
    // The chase toward (goalX, goalY), halted by a contact with the target
    // reported in this step when "Stop when Colliding"; then clears "Collided".
    // Nothing at all while the target is missing or not alive.
    void follow(double goalX, double goalY);
    // follow() toward the target's centre moved down by `yShift` pixels.
    void followTarget(double yShift = 0);
    // Registers the collision listener that notes a contact with the target.
    void listenForTargetContact();
};

template <class C> void Chaser::declareChase(brisane::ScriptBuilder<C>& b)
{
    b.attribute("Distance X", "_DistanceX", own<C>(&Chaser::_DistanceX))
        .attribute("Distance Y", "_DistanceY", own<C>(&Chaser::_DistanceY))
        .attribute("Distance", "_Distance", own<C>(&Chaser::_Distance))
        .attribute("Direction", "_Direction", own<C>(&Chaser::_Direction))
        .attribute("Speed", "_Speed", own<C>(&Chaser::_Speed))
        .attribute("Margin", "_Margin", own<C>(&Chaser::_Margin))
        .attribute("Easing", "_Easing", own<C>(&Chaser::_Easing))
        .attribute("Minimum Easing Speed", "_MinimumEasingSpeed", own<C>(&Chaser::_MinimumEasingSpeed))
        .attribute("Screen Diagonal", "_ScreenDiagonal", own<C>(&Chaser::_ScreenDiagonal));
}

template <class C> void TargetChaser::declareTargetChase(brisane::ScriptBuilder<C>& b)
{
    b.attribute("Target Actor", "_TargetActor", own<C>(&TargetChaser::_TargetActor));
    declareChase(b);
    b.attribute("Stop when Colliding", "_StopwhenColliding", own<C>(&TargetChaser::_StopwhenColliding))
        .attribute("Collided", "_Collided", own<C>(&TargetChaser::_Collided));
}

} // namespace scripts
