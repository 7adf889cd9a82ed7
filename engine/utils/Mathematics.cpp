/*
 * Rounds doubles to int, limits numbers to a range, and registers these functions for use by name.
 */
#include "engine/utils/Mathematics.h"

#include <cmath>
#include <limits>

#include "framework/rt/Reflect.h"

namespace brisane {

int Mathematics::round(double x)
{
    // Not a number fails both comparisons and so becomes 0 here.
    double r = x > 0 ? std::trunc(x + 0.5) : x < 0 ? std::trunc(x - 0.5) : 0;
    // The limits come before the cast because converting an out-of-range double to int is
    // undefined behaviour.
    if (r >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (r <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return std::isnan(r) ? 0 : int(r);
}

// The lower bound is tested first, so a value below min gives min even if min exceeds max.
int Mathematics::clamp(int value, int min, int max) { return value < min ? min : value > max ? max : value; }

double Mathematics::fclamp(double value, double min, double max)
{
    return value < min ? min : value > max ? max : value;
}

const fw::ClassInfo& Mathematics::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<Mathematics>("com.brisane.utils.Mathematics", &fw::Object::staticClassInfo())
            .staticMethod("round", &Mathematics::round)
            .staticMethod("clamp", &Mathematics::clamp)
            .staticMethod("fclamp", &Mathematics::fclamp)
            .build();
    return info;
}

} // namespace brisane
