#pragma once
// Platform riding: while the actor stands on an actor of the platform group
// (a bottom contact in this step) and none of its left, right and jump
// controls is held, it takes the platform's velocity every step.

#include <memory>
#include <string>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class Group;
}

namespace scripts {

class Design_22_22_RidePlatforms : public brisane::ActorScript {
    SCRIPT_CLASS(Design_22_22_RidePlatforms, brisane::ActorScript)
public:
    bool _OnPlatform = false;  // this step's contact, copied by the step
    bool _HitPlatform = false; // collects the step's contacts
    std::shared_ptr<brisane::Group> _PlatformActorGroup;
    std::shared_ptr<brisane::Actor> _PlatformActor; // the platform last stood on, never cleared
    std::string _LeftKey, _RightKey, _JumpKey;

    void init() override;

private:
    void step();
};

} // namespace scripts
