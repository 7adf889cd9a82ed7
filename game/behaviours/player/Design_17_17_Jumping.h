#pragma once
// Jumping: the jump control gives a variable-height jump: a fixed upward
// velocity at take-off, kept up for a short window while the control is
// held, cut once when it is let go early; a press up to 150 ms before a
// landing jumps again on landing. Plays the jump sound and loops the jump
// animation while rising.

#include <memory>
#include <string>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class Sound;
}

namespace scripts {

class Design_17_17_Jumping : public brisane::ActorScript {
    SCRIPT_CLASS(Design_17_17_Jumping, brisane::ActorScript)
public:
    static constexpr int BUFFER_MS = 150;    // how long a press in the air is remembered
    static constexpr int JUMPING_AFTER_MS = 75; // "Is Jumping?" turns true this long after take-off

    bool _KeyReleased = false;
    bool _CanJump = false;
    std::string _JumpKey;
    double _MaxJumpTime = 0.075;
    std::string _JumpRightAnimation, _JumpLeftAnimation;
    bool _PreventJumping = false; // accepted from the data; nothing reads it
    double _ElapsedJumpTime = 0;
    double _CurrentJumpTime = 0; // accepted from the data; nothing reads it
    double _oldY = 0;
    double _JumpingSlowdown = 0.75;
    std::shared_ptr<brisane::Sound> _JumpSound;
    double _JumpForce = 35;
    std::string _AnimationCategory = "Jumping";
    std::string _Duck; // accepted from the data; nothing reads it

    void init() override;

private:
    void update();
};

} // namespace scripts
