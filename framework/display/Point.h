#pragma once
// A point or vector in two dimensions.

namespace fw {

struct Point {
    double x = 0; // horizontal position
    double y = 0; // vertical position
};

} // namespace fw
