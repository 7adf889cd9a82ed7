#include "game/behaviours/player/Design_17_17_Jumping.h"

#include "engine/models/Sound.h"
#include "game/behaviours/player/PlayerMoves.h"

namespace scripts {

using player::actorFlag;
using player::announce;

Design_17_17_Jumping::Design_17_17_Jumping(brisane::Actor* actor) : ActorScript(actor)
{
    const char* pairs[][2] = {
        {"Actor", "actor"},
        {"Key Released?", "_KeyReleased"},
        {"Can Jump?", "_CanJump"},
        {"Jump Key", "_JumpKey"},
        {"Max Jump Time", "_MaxJumpTime"},
        {"Jump Right Animation", "_JumpRightAnimation"},
        {"Jump Left Animation", "_JumpLeftAnimation"},
        {"Prevent Jumping?", "_PreventJumping"},
        {"Elapsed Jump Time", "_ElapsedJumpTime"},
        {"Current Jump Time", "_CurrentJumpTime"},
        {"oldY", "_oldY"},
        {"Jumping Slowdown", "_JumpingSlowdown"},
        {"Jump Sound", "_JumpSound"},
        {"Jump Force", "_JumpForce"},
        {"Animation Category", "_AnimationCategory"},
        {"Duck", "_Duck"},
    };
    for (const auto& p : pairs) nameMap->set(p[0], p[1]);
}

void Design_17_17_Jumping::init()
{
    addWhenUpdatedListener(nullptr, guard([this](double, fw::ArrayPtr) { update(); }));
}

void Design_17_17_Jumping::update()
{
    if (isTransitioning()) return;
    brisane::Actor& a = *actor;
    // Ground contact.
    if (actorFlag(a, "On Ground?")) {
        a.setActorValue("Is Jumping?", false);
        player::clearAnimCat(a, _AnimationCategory);
        if (_KeyReleased) announce(*this, _CanJump, "_CanJump", true);
    }
    // A press in the air is remembered for a while.
    if (isKeyPressed(_JumpKey) && player::categoryFree(a) && !actorFlag(a, "On Ground?")) {
        runLater(BUFFER_MS, [this](fw::Dynamic) {
            if (actor->isAlive() && !actorFlag(*actor, "On Ground?")) announce(*this, _KeyReleased, "_KeyReleased", false);
        }, actor);
    }
    // Release: an early one cuts the rise.
    if (!_KeyReleased && !isKeyDown(_JumpKey)) {
        announce(*this, _KeyReleased, "_KeyReleased", true);
        if (actorFlag(a, "Is Jumping?") && a.getY() < _oldY) a.setYVelocity(a.getYVelocity() * _JumpingSlowdown);
    }
    // Take-off.
    if (isKeyDown(_JumpKey) && _CanJump && _KeyReleased && actorFlag(a, "On Ground?")) {
        playSound(_JumpSound);
        announce(*this, _ElapsedJumpTime, "_ElapsedJumpTime", 0.0);
        a.setYVelocity(-_JumpForce);
        announce(*this, _CanJump, "_CanJump", false);
        announce(*this, _KeyReleased, "_KeyReleased", false);
        runLater(JUMPING_AFTER_MS, [this](fw::Dynamic) {
            if (actor->isAlive()) actor->setActorValue("Is Jumping?", true);
        }, actor);
        return;
    }
    // The rise: the jump animation, and the thrust kept up within its window.
    if (actorFlag(a, "Is Jumping?")) {
        announce(*this, _ElapsedJumpTime, "_ElapsedJumpTime", _ElapsedJumpTime + 1);
        const std::string& animation = actorFlag(a, "Facing Right?") ? _JumpRightAnimation : _JumpLeftAnimation;
        if (a.getY() < _oldY) player::loopAnim(a, animation, _AnimationCategory);
        if (_MaxJumpTime * 1000 / getStepSize() >= _ElapsedJumpTime && isKeyDown(_JumpKey) && !_KeyReleased &&
            a.getY() < _oldY)
            a.setYVelocity(-_JumpForce);
    }
    announce(*this, _oldY, "_oldY", a.getY());
}

const fw::ClassInfo& Design_17_17_Jumping::staticClassInfo()
{
    using C = Design_17_17_Jumping;
    static const fw::ClassInfo info = declare<C>("scripts.Design_17_17_Jumping")
                                          .field("_KeyReleased", &C::_KeyReleased)
                                          .field("_CanJump", &C::_CanJump)
                                          .field("_JumpKey", &C::_JumpKey)
                                          .field("_MaxJumpTime", &C::_MaxJumpTime)
                                          .field("_JumpRightAnimation", &C::_JumpRightAnimation)
                                          .field("_JumpLeftAnimation", &C::_JumpLeftAnimation)
                                          .field("_PreventJumping", &C::_PreventJumping)
                                          .field("_ElapsedJumpTime", &C::_ElapsedJumpTime)
                                          .field("_CurrentJumpTime", &C::_CurrentJumpTime)
                                          .field("_oldY", &C::_oldY)
                                          .field("_JumpingSlowdown", &C::_JumpingSlowdown)
                                          .field("_JumpSound", &C::_JumpSound)
                                          .field("_JumpForce", &C::_JumpForce)
                                          .field("_AnimationCategory", &C::_AnimationCategory)
                                          .field("_Duck", &C::_Duck)
                                          .build();
    return info;
}

} // namespace scripts
