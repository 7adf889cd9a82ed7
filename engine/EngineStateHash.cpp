// The engine's state fingerprint: used by reproducibility checks to compare runs.

#include <cstring>

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/Scene.h"

namespace brisane {

namespace {

// A 64-bit FNV-1a hash. Each byte is mixed in before the multiplication, so the same bytes in
// another order give another result.
struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, size_t n)
    {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    void number(double v)
    {
        if (v == 0) v = 0; // -0 and 0 hash alike
        uint64_t bits;
        // Hashes the exact bit pattern, so even the smallest difference in a value changes the
        // result.
        std::memcpy(&bits, &v, sizeof bits);
        bytes(&bits, sizeof bits);
    }
};

} // namespace

// Dead and recycled actors are left out. The result depends on the order in which allActors yields
// the rest, and without a scene the id counts as -1.
uint64_t Engine::stateHash()
{
    Fnv f;
    const int32_t sceneID = scene ? scene->ID : -1;
    f.bytes(&sceneID, sizeof sceneID);
    for (const auto& a : allActors.values()) {
        if (!a || a->dead || a->recycled) continue;
        f.bytes(&a->ID, sizeof a->ID);
        for (double v : {a->getX(false), a->getY(false), a->getAngle(), a->getXVelocity(), a->getYVelocity(),
                         a->getAngularVelocity()})
            f.number(v);
    }
    return f.h;
}

} // namespace brisane
