#pragma once
// The skeleton boss's head: held 130 px above the body and swaying left and
// right, while both arms chase the player at a speed set by her coins. When
// "Alive?" is announced false from outside, head and arms drop and the body
// shows itself broken.

#include <memory>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_450_450_OdokuroBehaviour : public brisane::ActorScript {
    SCRIPT_CLASS(Design_450_450_OdokuroBehaviour, brisane::ActorScript)
public:
    bool _Alive = false;
    std::shared_ptr<brisane::Actor> _Body;
    std::shared_ptr<brisane::Actor> _Jaw;
    std::shared_ptr<brisane::Actor> _LeftArm;
    std::shared_ptr<brisane::Actor> _RightArm;
    std::shared_ptr<brisane::Actor> _Player;
    bool _FacingRight = false;

    void init() override;

private:
    // Where an arm's reach is measured from, relative to its x, and the band
    // of heights, relative to half the player's y, it stays in.
    struct Reach {
        double xOffset, bandTop, bandBottom;
    };
    void chase(const std::shared_ptr<brisane::Actor>& arm, const Reach& reach);
};

} // namespace scripts
