#pragma once
// Rounding and clamping.

#include "framework/rt/Object.h"

namespace brisane {

class Mathematics : public fw::Object {
    FW_CLASS_INFO
public:
    // Halves away from zero: 2.5 gives 3, -2.5 gives -3. Saturates at the
    // integer range; not a number gives 0.
    static int round(double x);
    // min when value < min, else max when value > max, else value.
    static int clamp(int value, int min, int max);
    static double fclamp(double value, double min, double max); // NaN stays NaN
};

} // namespace brisane
