#pragma once
// What ducking and looking up share: on the ground, while the pose control
// is held, the actor value of the pose is true and the pose animation of the
// facing side is requested under the pose's category; on the ground with
// the control up the value is false and the category given up. In the air
// nothing changes.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class HeldPose : public brisane::ActorScript {
public:
    void init() override;

protected:
    struct Pose {
        const std::string& key;
        const std::string& rightAnimation;
        const std::string& leftAnimation;
        const std::string& category;
        const char* actorValue;
    };
    using ActorScript::ActorScript;
    virtual Pose pose() = 0;

private:
    void update();
};

} // namespace scripts
