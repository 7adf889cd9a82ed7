// The fixed-size block pool: aligned, distinct blocks; freed blocks reused;
// objects made through its allocator live and die like any shared object.

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "engine/models/BlockPool.h"

using brisane::BlockPool;

TEST(BlockPoolTest, BlocksAreAlignedDistinctAndReused)
{
    for (size_t size : {size_t(8), size_t(100), size_t(70000)}) { // the last: few blocks per chunk
        BlockPool pool(size);
        std::set<std::uintptr_t> seen;
        void* blocks[40];
        for (void*& b : blocks) {
            b = pool.allocate();
            const auto at = reinterpret_cast<std::uintptr_t>(b);
            EXPECT_EQ(at % BlockPool::kAlign, 0u) << size;
            seen.insert(at);
        }
        ASSERT_EQ(seen.size(), 40u) << size;
        // The set iterates in ascending address order, so comparing neighbours is enough: a gap of
        // at least the block size between each pair rules out overlap anywhere.
        for (auto it = seen.begin(); std::next(it) != seen.end(); ++it)
            EXPECT_GE(*std::next(it) - *it, size) << size; // no overlap
        // Block 7 is freed before block 3, so 3 must come back first: the most recently freed
        // block is the next one handed out.
        pool.deallocate(blocks[7]);
        pool.deallocate(blocks[3]);
        EXPECT_EQ(pool.allocate(), blocks[3]) << size;
        EXPECT_EQ(pool.allocate(), blocks[7]) << size;
        pool.deallocate(nullptr); // ignored
        // The two reallocated blocks have the same addresses as before, so the array still names
        // forty distinct blocks and none is freed twice.
        for (void* b : blocks) pool.deallocate(b);
    }
}

TEST(BlockPoolTest, SharedObjectsFromTheAllocator)
{
    // The constructor and destructor keep a running count in the caller's variable, which shows
    // whether shared ownership ran both.
    struct Item {
        std::string text;
        int* alive;
        Item(std::string t, int* a) : text(std::move(t)), alive(a) { ++*alive; }
        ~Item() { --*alive; }
    };
    int alive = 0;
    std::weak_ptr<Item> watch;
    {
        auto a = std::allocate_shared<Item>(BlockPool::Allocator<Item>(), "a fairly long text, past small strings", &alive);
        auto b = std::allocate_shared<Item>(BlockPool::Allocator<Item>(), "b", &alive);
        watch = a;
        EXPECT_EQ(alive, 2);
        EXPECT_EQ(a->text, "a fairly long text, past small strings");
        EXPECT_NE(a.get(), b.get());
    }
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(watch.expired());
    // The weak pointer outlives the object and still holds the control block, so dropping it comes
    // last.
    watch.reset();
}
