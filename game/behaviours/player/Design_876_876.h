#pragma once
// The centred eased camera: its follower heads for the target's centre.

#include "game/behaviours/player/EasedCameraFollower.h"

namespace scripts {

class Design_876_876 : public EasedCameraFollower {
    SCRIPT_CLASS(Design_876_876, EasedCameraFollower)

protected:
    void aim() override;
};

} // namespace scripts
