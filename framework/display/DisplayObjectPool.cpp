#include "framework/display/DisplayObjectPool.h"

#include <cstdint>
#include <mutex>
#include <new>

#include "framework/display/DisplayObject.h"
#include "framework/system/Memory.h"

namespace fw {

namespace {
constexpr size_t kLine = 64;                     // the pool's alignment and size step
static_assert(alignof(DisplayObject) == kLine, "display objects are what the pool serves");
constexpr size_t kLargest = 4096;                // larger blocks go to the general allocator
constexpr size_t kClasses = kLargest / kLine + 1; // block sizes 64, 128, ... kLargest (class 0 unused)
constexpr size_t kLargePage = size_t(2) << 20;   // the large pages asked for
// Large pages are asked for past this much only: a large page is resident whole once
// touched, which a scene of a few thousand objects would pay for and not gain from.
constexpr size_t kSmallPagesFirst = size_t(4) << 20;
constexpr size_t kReserved = size_t(1) << 30;    // address space only: memory comes as it is touched
constexpr size_t kChunk = size_t(64) << 10;      // the pool hands out this much at a time to one size
constexpr size_t kChunks = kReserved / kChunk;

struct Pool {
    std::mutex lock;
    bool reserved = false;
    char* base = nullptr;                 // kReserved bytes at a large page's boundary, or null
    size_t chunksUsed = 0;
    uint8_t chunkSize[kChunks] = {};      // the size class of each chunk handed out
    void* freed[kClasses] = {};           // freed blocks of each size, each holding the next one
    char* next[kClasses] = {};            // the unused rest of each size's current chunk
    char* end[kClasses] = {};

    bool inside(const void* p) const
    {
        const auto* c = static_cast<const char*>(p);
        return base && c >= base && c < base + kReserved;
    }
};

Pool& pool()
{
    static Pool* p = new Pool; // never destroyed: objects may be freed during static destruction
    return *p;
}

// A block of `size` bytes at kLine alignment, or null when the pool cannot serve it.
void* take(size_t size)
{
    if (size > kLargest) return nullptr;
    const size_t c = size == 0 ? 1 : (size + kLine - 1) / kLine;
    const size_t bytes = c * kLine;
    Pool& p = pool();
    std::lock_guard<std::mutex> hold(p.lock);
    if (void* b = p.freed[c]) {
        p.freed[c] = *static_cast<void**>(b);
        return b;
    }
    if (!p.reserved) {
        p.reserved = true;
        if (auto* r = static_cast<char*>(Memory::reserveAddressSpace(kReserved + kLargePage))) {
            const auto at = reinterpret_cast<uintptr_t>(r);
            p.base = r + ((kLargePage - at % kLargePage) % kLargePage);
        }
    }
    if (!p.base) return nullptr;
    if (size_t(p.end[c] - p.next[c]) < bytes) {
        if (p.chunksUsed == kChunks) return nullptr;
        const size_t at = p.chunksUsed * kChunk;
        if (at >= kSmallPagesFirst && at % kLargePage == 0) Memory::adviseLargePages(p.base + at, kLargePage);
        p.chunkSize[p.chunksUsed] = uint8_t(c);
        p.next[c] = p.base + at;
        p.end[c] = p.next[c] + kChunk / bytes * bytes;
        ++p.chunksUsed;
    }
    void* b = p.next[c];
    p.next[c] += bytes;
    return b;
}

// Takes back a block of the pool; false for memory that is not the pool's.
bool give(void* b)
{
    if (!b) return true;
    Pool& p = pool();
    std::lock_guard<std::mutex> hold(p.lock);
    if (!p.inside(b)) return false;
    const size_t c = p.chunkSize[size_t(static_cast<char*>(b) - p.base) / kChunk];
    *static_cast<void**>(b) = p.freed[c];
    p.freed[c] = b;
    return true;
}

void* allocate(size_t size, std::align_val_t alignment) noexcept
{
    const auto a = size_t(alignment);
    if (a == kLine)
        if (void* b = take(size)) return b;
    return Memory::allocateAligned(size, a);
}

void release(void* b) noexcept
{
    if (!give(b)) Memory::freeAligned(b);
}
} // namespace

bool DisplayObjectPool::holds(const void* p)
{
    Pool& pl = pool();
    std::lock_guard<std::mutex> hold(pl.lock);
    return pl.inside(p);
}

} // namespace fw

// The program's allocator for over-aligned objects. The sanitizers keep their own, which
// check every allocation.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
void* operator new(std::size_t size, std::align_val_t alignment)
{
    if (void* b = fw::allocate(size, alignment)) return b;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return fw::allocate(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) { return operator new(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return fw::allocate(size, alignment);
}
void operator delete(void* b, std::align_val_t) noexcept { fw::release(b); }
void operator delete(void* b, std::size_t, std::align_val_t) noexcept { fw::release(b); }
void operator delete(void* b, std::align_val_t, const std::nothrow_t&) noexcept { fw::release(b); }
void operator delete[](void* b, std::align_val_t) noexcept { fw::release(b); }
void operator delete[](void* b, std::size_t, std::align_val_t) noexcept { fw::release(b); }
void operator delete[](void* b, std::align_val_t, const std::nothrow_t&) noexcept { fw::release(b); }
#endif
