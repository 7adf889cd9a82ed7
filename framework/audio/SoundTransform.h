#pragma once
// Volume (0 silent to 1 full) and pan (-1 left, 0 centre, 1 right) of a
// playing sound. A channel copies the values when the transform is set on
// it; change the transform and set it again to apply a change.

#include "framework/rt/Object.h"

namespace fw {

class SoundTransform : public Object {
    FW_CLASS_INFO
public:
    explicit SoundTransform(double volume = 1, double pan = 0) : volume(volume), pan(pan) {}

    double volume;
    double pan;
};

} // namespace fw
