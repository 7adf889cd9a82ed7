#pragma once
// Ground detection: decides each step whether the actor stands on something
// and publishes it as the actor value "On Ground?". Collisions of the step
// set "Hit Ground?"; the step's update publishes and clears it.

#include "engine/behavior/ActorScript.h"

namespace brisane {
class Collision;
}

namespace scripts {

class Design_13_13_OnGround : public brisane::ActorScript {
    SCRIPT_CLASS(Design_13_13_OnGround, brisane::ActorScript)
public:
    bool _HitGround = false;
    bool _LimitToTiles = false;
    fw::ArrayPtr _ExcludedGroups = fw::newArray();

    void init() override;

private:
    void update();
    void collided(const std::shared_ptr<brisane::Collision>& c);
    bool excluded(const std::shared_ptr<brisane::Collision>& c);
};

} // namespace scripts
