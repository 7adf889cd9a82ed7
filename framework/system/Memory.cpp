/*
 * Asks the system or the allocator about memory, falling back to 0, null or no effect where a
 * platform lacks the call. Aligned blocks must go back through freeAligned, since Windows needs
 * its own release call for them.
 */
#include "framework/system/Memory.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#if defined(YORVANE_HAVE_MIMALLOC)
#include <mimalloc.h>
#endif

#if defined(__linux__)
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#endif
#if defined(_WIN32)
#include <malloc.h>
#endif

namespace fw {

int64_t Memory::residentBytes()
{
#if defined(__linux__)
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    long long size = 0, resident = 0;
    // The second number counts resident pages: 2560 of them at 4096 bytes make 10485760.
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
    // Linux gives this peak in units of 1024 bytes.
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

void* Memory::reserveAddressSpace(size_t bytes)
{
#if defined(__linux__)
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    // mmap reports failure with MAP_FAILED, which is not null.
    return p == MAP_FAILED ? nullptr : p;
#else
    (void)bytes;
    return nullptr;
#endif
}

void Memory::adviseLargePages(void* p, size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(p, bytes, MADV_HUGEPAGE);
#else
    (void)p;
    (void)bytes;
#endif
}

void* Memory::allocateAligned(size_t bytes, size_t alignment)
{
    // Keeps the rounding sum below from wrapping to a small size.
    if (bytes > SIZE_MAX - alignment) return nullptr;
    // 100 bytes at alignment 64 give 163 / 64 * 64 = 128; 0 bytes round to 0 and ask for one whole
    // alignment instead.
    const size_t rounded = (bytes + alignment - 1) / alignment * alignment; // aligned_alloc's rule
#if defined(_WIN32)
    return _aligned_malloc(rounded ? rounded : alignment, alignment);
#else
    return std::aligned_alloc(alignment, rounded ? rounded : alignment);
#endif
}

void Memory::freeAligned(void* p)
{
#if defined(_WIN32)
    _aligned_free(p);
#else
    std::free(p);
#endif
}

} // namespace fw
