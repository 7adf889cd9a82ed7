#pragma once
// Storage of fixed-size blocks carved from large chunks, for objects that the
// engine walks in great numbers every step (actors and their most-read
// listener lists). Blocks of one kind lie side by side instead of between
// everything else the heap hands out, so a step over thousands of actors
// touches few pages and cache lines. Freed blocks are reused; the chunks are
// kept for the program's life (their number follows the most objects alive at
// once). Thread-safe.
//
// BlockPool::Allocator<T> is a standard allocator drawing single objects from
// one pool per allocated type, for std::allocate_shared. Under the address
// sanitizer it hands out ordinary heap blocks, so that stale accesses are
// still caught.

#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

// Under the address sanitizer the allocator below uses the ordinary heap.
#if defined(__SANITIZE_ADDRESS__)
#define BRISANE_BLOCK_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRISANE_BLOCK_POOL_OFF 1
#endif
#endif

namespace brisane {

class BlockPool {
public:
    static constexpr size_t kAlign = 64; // a cache line: blocks never share one

    explicit BlockPool(size_t objectSize);
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    void* allocate();
    void deallocate(void* block);

    // The pool for objects of type T, made on first use and never destroyed
    // (objects may outlive static destruction).
    template <class T> static BlockPool& of()
    {
        static BlockPool* pool = new BlockPool(sizeof(T));
        return *pool;
    }

    template <class T> struct Allocator {
        using value_type = T;
        Allocator() = default;
        template <class U> Allocator(const Allocator<U>&) noexcept {}

        T* allocate(size_t n)
        {
#ifndef BRISANE_BLOCK_POOL_OFF
            if (n == 1 && alignof(T) <= kAlign) return static_cast<T*>(of<T>().allocate());
#endif
            return std::allocator<T>().allocate(n);
        }
        void deallocate(T* p, size_t n) noexcept
        {
#ifndef BRISANE_BLOCK_POOL_OFF
            if (n == 1 && alignof(T) <= kAlign) {
                of<T>().deallocate(p);
                return;
            }
#endif
            std::allocator<T>().deallocate(p, n);
        }
        template <class U> bool operator==(const Allocator<U>&) const noexcept { return true; }
    };

private:
    struct Chunk {
        void operator()(std::byte* p) const { ::operator delete(p, std::align_val_t{kAlign}); }
    };

    std::mutex mutex_;
    size_t blockSize_;                 // the object size rounded up to kAlign
    size_t blocksPerChunk_;
    void* free_ = nullptr;             // freed blocks, each holding the next
    std::byte* next_ = nullptr;        // the unused rest of the newest chunk
    std::byte* end_ = nullptr;
    std::vector<std::unique_ptr<std::byte, Chunk>> chunks_;
};

} // namespace brisane
