#pragma once
// The process's own memory, as the system counts it.

#include <cstdint>

namespace fw {

struct Memory {
    // Bytes of the process resident in memory now; 0 where the system does not tell.
    static int64_t residentBytes();
    // The most bytes resident at any time of the process so far; 0 where the system does not tell.
    static int64_t peakResidentBytes();
};

} // namespace fw
