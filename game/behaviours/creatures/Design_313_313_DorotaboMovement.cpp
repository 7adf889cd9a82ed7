/*
 * Uses the running animation as the state of a small cycle: walk, sink, rise, walk the other way.
 * The marker listener flips _FacingLeft and starts a sink. From there the update listeners call
 * holdThenSwitch, which swaps one animation for the next, and the walk listener takes the velocity
 * from whichever walk animation shows. The six animation names must therefore differ from each
 * other for the steps to be told apart.
 */
#include "game/behaviours/creatures/Design_313_313_DorotaboMovement.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/creatures/FighterKnockback.h"

namespace scripts {

using namespace fighter;

namespace {
constexpr int TURN_MARKER_TYPE = 123;
constexpr int SWITCH_FRAME = 11;
constexpr double PUSH_DOWN = 5;
} // namespace

void Design_313_313_DorotaboMovement::init()
{
    actor->makeAlwaysSimulate();
    set(_StartX, actor->getX());
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (!touchesType(*c, TURN_MARKER_TYPE)) return;
        // The flag flips at once, so further contact on the same side no longer matches and cannot
        // restart the sink.
        if (c->thisFromRight && !_FacingLeft) {
            set(_FacingLeft, true);
            actor->setAnimation(_SinkRight);
        }
        if (c->thisFromLeft && _FacingLeft) {
            set(_FacingLeft, false);
            actor->setAnimation(_SinkLeft);
        }
    });
    addCollisionListener(actor, [](const std::shared_ptr<brisane::Collision>& c) {
        if (touchesGroup(*c, PLAYERS) && c->thisFromTop && c->otherFromBottom)
            c->otherActor->applyImpulseInDirection(DOWN, PUSH_DOWN);
    });
    addWhenUpdatedListener(nullptr, [this] {
        // Set anew on each update, so speed lost in a bump comes back while the walk animation
        // shows.
        if (actor->getAnimation() == _WalkLeftAnimation) actor->setXVelocity(-_WalkingSpeed);
        if (actor->getAnimation() == _WalkRightAnimation) actor->setXVelocity(_WalkingSpeed);
    });
    addWhenUpdatedListener(nullptr, [this] {
        holdThenSwitch(_SinkLeft, _RiseRight, 0, false);
        holdThenSwitch(_SinkRight, _RiseLeft, 0, false);
    });
    addWhenUpdatedListener(nullptr, [this] {
        // With a walking speed of 4, the left rise ends with -4 and the right one with 4.
        holdThenSwitch(_RiseLeft, _WalkLeftAnimation, -_WalkingSpeed, true);
        holdThenSwitch(_RiseRight, _WalkRightAnimation, _WalkingSpeed, true);
    });
}

void Design_313_313_DorotaboMovement::holdThenSwitch(const std::string& animation, const std::string& next,
                                                       double then, bool walks)
{
    if (actor->getAnimation() != animation) return;
    actor->setXVelocity(0);
    // The test is for equality, so an animation that never shows frame 11 to an update keeps the
    // creature standing here.
    if (actor->getCurrentFrame() != SWITCH_FRAME) return;
    actor->setAnimation(next);
    // Starts the walk within this update instead of leaving it to the walk listener. After a sink
    // the 0 set above stands, since it still has to rise.
    if (walks) actor->setXVelocity(then);
}

const fw::ClassInfo& Design_313_313_DorotaboMovement::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_313_313_DorotaboMovement")
                                          .attribute("Walk Left Animation", BR_MEMBER(_WalkLeftAnimation))
                                          .attribute("FacingLeft?", BR_MEMBER(_FacingLeft))
                                          .attribute("Walk Right Animation", BR_MEMBER(_WalkRightAnimation))
                                          .attribute("Walking Speed", BR_MEMBER(_WalkingSpeed))
                                          .attribute("Player", BR_MEMBER(_Player))
                                          .attribute("Sink Left", BR_MEMBER(_SinkLeft))
                                          .attribute("StartX", BR_MEMBER(_StartX))
                                          .attribute("Rise Left", BR_MEMBER(_RiseLeft))
                                          .attribute("Rise Right", BR_MEMBER(_RiseRight))
                                          .attribute("Sink Right", BR_MEMBER(_SinkRight))
                                          .build();
    return info;
}

} // namespace scripts
