/*
 * Serves blocks from the free list first, most recently freed first, and otherwise cuts the next
 * one from the newest chunk.
 */
#include "engine/models/BlockPool.h"

namespace brisane {

namespace {
constexpr size_t kChunkBytes = 256 * 1024;
}

BlockPool::BlockPool(size_t objectSize)
    : blockSize_((objectSize + kAlign - 1) / kAlign * kAlign),
      blocksPerChunk_(blockSize_ >= kChunkBytes / 4 ? 4 : kChunkBytes / blockSize_)
{
}

void* BlockPool::allocate()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (free_) {
        void* block = free_;
        free_ = *std::launder(static_cast<void**>(block));
        return block;
    }
    // Equality suffices because a chunk is a whole number of blocks.
    if (next_ == end_) {
        const size_t bytes = blockSize_ * blocksPerChunk_;
        chunks_.emplace_back(static_cast<std::byte*>(::operator new(bytes, std::align_val_t{kAlign})));
        next_ = chunks_.back().get();
        end_ = next_ + bytes;
    }
    void* block = next_;
    next_ += blockSize_;
    return block;
}

void BlockPool::deallocate(void* block)
{
    if (!block) return;
    std::lock_guard<std::mutex> lock(mutex_);
    new (block) void*(free_);
    free_ = block;
}

} // namespace brisane
