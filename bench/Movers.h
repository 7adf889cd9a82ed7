#pragma once
// The moving things of the benchmarks' bare loops: deterministic positions
// in a 1200 x 660 scene and velocities between -2 and 2.

#include <cstdint>
#include <vector>

struct Mover {
    double x, y, vx, vy;
};

inline std::vector<Mover> movers(int n)
{
    std::vector<Mover> m(static_cast<size_t>(n));
    uint32_t seed = 12345;
    auto rnd = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return double(seed >> 8) / double(1u << 24);
    };
    for (Mover& s : m) s = {rnd() * 1200, rnd() * 660, rnd() * 4 - 2, rnd() * 4 - 2};
    return m;
}
