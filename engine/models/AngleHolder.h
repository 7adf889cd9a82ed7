#pragma once
// Holds one angle, in degrees: the target an actor's angle tweens drive.

#include "framework/rt/Object.h"

namespace brisane {

class AngleHolder : public fw::Object {
    FW_CLASS_INFO
public:
    double angle = 0; // degrees, the unit of Actor::realAngle
};

} // namespace brisane
