#pragma once
// The look-ahead eased camera: its follower heads for a point ahead of the
// target, 40 pixels to the right while "right" is held, 30 to the left
// while "left" is, else 20 to the side it faces (15 when it faces left).
// Holding a direction for a second raises the speed floor from 1 to 15.

#include "game/behaviours/player/EasedCameraFollower.h"

namespace scripts {

class Design_289_289 : public EasedCameraFollower {
    SCRIPT_CLASS(Design_289_289, EasedCameraFollower)

protected:
    void aim() override;
};

} // namespace scripts
