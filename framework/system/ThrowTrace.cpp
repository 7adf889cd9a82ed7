/*
 * Prints up to 64 stack frames under glibc; the argument is ignored.
 */
#include "framework/system/ThrowTrace.h"

#include <cstdio>

#ifdef __GLIBC__
#include <execinfo.h>
#include <unistd.h>
#endif

namespace fw {

void ThrowTrace::print(const void*)
{
    std::fprintf(stderr, "Call stack:\n");
    // Flushed first because the frames bypass stdio's buffer.
    std::fflush(stderr);
#ifdef __GLIBC__
    void* frames[64];
    const int n = backtrace(frames, 64);
    backtrace_symbols_fd(frames, n, STDERR_FILENO);
#endif
}

} // namespace fw
