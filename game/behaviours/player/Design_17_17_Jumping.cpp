/*
 * Runs the jump as a small state machine stepped on each update: ground contact re-arms it, a
 * fresh press takes off, and later steps renew the upward speed or cut it. _CanJump and
 * _KeyReleased together gate the take-off, so a control held down since the last jump does not
 * start another on landing. Landing is handled before take-off, which lets a remembered press jump
 * in the very step of the landing. _oldY carries the height over to the next step and tells rising
 * from falling.
 */
#include "game/behaviours/player/Design_17_17_Jumping.h"

#include "engine/models/Sound.h"
#include "game/behaviours/player/PlayerMoves.h"

namespace scripts {



void Design_17_17_Jumping::init()
{
    addWhenUpdatedListener(nullptr, [this] { update(); });
}

void Design_17_17_Jumping::update()
{
    if (isTransitioning()) return;
    brisane::Actor& a = *actor;
    // Ground contact.
    if (valueIsTrue(actor_value::OnGround)) {
        a.setActorValue(actor_value::IsJumping, false);
        player::clearAnimCat(actor, _AnimationCategory);
        if (_KeyReleased) set(_CanJump, true);
    }
    // A press in the air is remembered for a while.
    if (isKeyPressed(_JumpKey) && player::categoryFree(actor) && !valueIsTrue(actor_value::OnGround)) {
        // After a release in the air _KeyReleased is still true, so landing within 150 ms with the
        // control down takes off at once. Later than that the flag has dropped, and the control
        // must be let go before it can jump again.
        runLater(BUFFER_MS, [this] {
            if (actor->isAlive() && !valueIsTrue(actor_value::OnGround)) set(_KeyReleased, false);
        }, actor);
    }
    // Release: an early one cuts the rise.
    if (!_KeyReleased && !isKeyDown(_JumpKey)) {
        set(_KeyReleased, true);
        // Y grows downward, so a smaller Y than last step means rising. With the default values a
        // speed of -35 becomes -26.25.
        if (valueIsTrue(actor_value::IsJumping) && a.getY() < _oldY) a.setYVelocity(a.getYVelocity() * _JumpingSlowdown);
    }
    // Take-off.
    if (isKeyDown(_JumpKey) && _CanJump && _KeyReleased && valueIsTrue(actor_value::OnGround)) {
        playSound(_JumpSound);
        set(_ElapsedJumpTime, 0.0);
        a.setYVelocity(-_JumpForce);
        set(_CanJump, false);
        set(_KeyReleased, false);
        // Raised at take-off itself, the flag would be cleared again by the ground branch if the
        // next step still reported contact.
        runLater(JUMPING_AFTER_MS, [this] {
            if (actor->isAlive()) actor->setActorValue(actor_value::IsJumping, true);
        }, actor);
        return;
    }
    // The rise: the jump animation, and the thrust kept up within its window.
    if (valueIsTrue(actor_value::IsJumping)) {
        set(_ElapsedJumpTime, _ElapsedJumpTime + 1);
        const std::string& animation = valueIsTrue(actor_value::FacingRight) ? _JumpRightAnimation : _JumpLeftAnimation;
        if (a.getY() < _oldY) player::loopAnim(actor, animation, _AnimationCategory);
        // The limit is a number of steps, counted from when IsJumping turned true: 0.075 s at a
        // step of 10 ms gives 7.5, so counts 1 to 7 renew the thrust.
        if (_MaxJumpTime * 1000 / getStepSize() >= _ElapsedJumpTime && isKeyDown(_JumpKey) && !_KeyReleased &&
            a.getY() < _oldY)
            a.setYVelocity(-_JumpForce);
    }
    set(_oldY, a.getY());
}

const fw::ClassInfo& Design_17_17_Jumping::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_17_17_Jumping")
                                          .attribute("Key Released?", BR_MEMBER(_KeyReleased))
                                          .attribute("Can Jump?", BR_MEMBER(_CanJump))
                                          .attribute("Jump Key", BR_MEMBER(_JumpKey))
                                          .attribute("Max Jump Time", BR_MEMBER(_MaxJumpTime))
                                          .attribute("Jump Right Animation", BR_MEMBER(_JumpRightAnimation))
                                          .attribute("Jump Left Animation", BR_MEMBER(_JumpLeftAnimation))
                                          .attribute("Prevent Jumping?", BR_MEMBER(_PreventJumping))
                                          .attribute("Elapsed Jump Time", BR_MEMBER(_ElapsedJumpTime))
                                          .attribute("Current Jump Time", BR_MEMBER(_CurrentJumpTime))
                                          .attribute("oldY", BR_MEMBER(_oldY))
                                          .attribute("Jumping Slowdown", BR_MEMBER(_JumpingSlowdown))
                                          .attribute("Jump Sound", BR_MEMBER(_JumpSound))
                                          .attribute("Jump Force", BR_MEMBER(_JumpForce))
                                          .attribute("Animation Category", BR_MEMBER(_AnimationCategory))
                                          .attribute("Duck", BR_MEMBER(_Duck))
                                          .build();
    return info;
}

} // namespace scripts
