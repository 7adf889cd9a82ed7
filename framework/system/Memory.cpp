#include "framework/system/Memory.h"

#include <cstdio>

#if defined(YORVANE_HAVE_MIMALLOC)
#include <mimalloc.h>
#endif

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace fw {

int64_t Memory::residentBytes()
{
#if defined(__linux__)
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    long long size = 0, resident = 0;
    const bool read = std::fscanf(f, "%lld %lld", &size, &resident) == 2;
    std::fclose(f);
    return read ? int64_t(resident) * int64_t(sysconf(_SC_PAGESIZE)) : 0;
#else
    return 0;
#endif
}

int64_t Memory::peakResidentBytes()
{
#if defined(__linux__)
    rusage usage{};
    return getrusage(RUSAGE_SELF, &usage) == 0 ? int64_t(usage.ru_maxrss) * 1024 : 0;
#else
    return 0;
#endif
}

void Memory::returnFreedAtOnce()
{
#if defined(YORVANE_HAVE_MIMALLOC)
    mi_option_set(mi_option_decommit_delay, 0);
#endif
}

} // namespace fw
