#pragma once
// The process's own memory, as the system counts it.

#include <cstddef>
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

    // Address space of `bytes` for a pool of the program's own, zero-filled and backed by
    // memory only where it is touched. Never given back. Null where the system offers no such
    // reservation.
    static void* reserveAddressSpace(size_t bytes);
    // Asks the system to back this part of such address space with large pages: a walk over
    // many small objects in it then misses the processor's address cache far less often, for
    // memory taken a large page at a time. A hint: no effect where the system has none.
    static void adviseLargePages(void* p, size_t bytes);
    // Memory from the general allocator at a power-of-two alignment (null when none is
    // left), and its release.
    static void* allocateAligned(size_t bytes, size_t alignment);
    static void freeAligned(void* p);
};

} // namespace fw
