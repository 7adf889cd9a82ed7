#pragma once
// The process's own memory, as the system counts it.

#include <cstdint>

namespace fw {

struct Memory {
    // Bytes of the process resident in memory now; 0 where the system does not tell.
    static int64_t residentBytes();
    // The most bytes resident at any time of the process so far; 0 where the system does not tell.
    static int64_t peakResidentBytes();
    // From now on, memory the program frees goes back to the system at once
    // rather than after a delay: a scene switch drops one scene's pictures and
    // reads the next one's within a frame, and the two would otherwise be
    // resident together.
    static void returnFreedAtOnce();
};

} // namespace fw
