#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <random>
#include <utility>
#include <vector>

#include "framework/display/Bitmap.h"
#include "framework/display/DisplayObjectPool.h"
#include "framework/display/Shape.h"
#include "framework/display/Sprite.h"

using fw::DisplayObjectPool::holds;

namespace {
// Skips where the system offers the pool no address space (display objects then come from
// the general allocator, which these tests do not describe).
#define NEEDS_POOL()                                                                                       \
    do {                                                                                                    \
        if (!holds(std::make_shared<fw::Bitmap>().get())) GTEST_SKIP() << "no pool on this system or build"; \
    } while (0)
} // namespace

TEST(DisplayObjectPool, ObjectsMadeOneAfterAnotherLieOneAfterAnother)
{
    NEEDS_POOL();
    auto picture = std::make_shared<fw::BitmapData>(4, 4);
    std::vector<std::shared_ptr<fw::Bitmap>> made;
    for (int i = 0; i < 4096; ++i) made.push_back(std::make_shared<fw::Bitmap>(picture));
    // Blocks other tests freed are taken first; the rest are handed out in order.
    const auto at = [&](size_t i) { return reinterpret_cast<uintptr_t>(made[i].get()); };
    const uintptr_t stride = at(made.size() - 1) - at(made.size() - 2);
    EXPECT_GE(stride, sizeof(fw::Bitmap));
    EXPECT_LE(stride, sizeof(fw::Bitmap) + 64); // with its shared count, no more than a line apart
    for (size_t i = made.size() - 1024; i < made.size(); ++i) {
        ASSERT_TRUE(holds(made[i].get()));
        ASSERT_EQ(at(i) - at(i - 1), stride) << "object " << i;
        ASSERT_EQ(at(i) % 64, 0u);
    }
}

TEST(DisplayObjectPool, FreedBlocksServeObjectsOfTheirSizeOnlyAndNeverOverlap)
{
    NEEDS_POOL();
    ASSERT_NE(sizeof(fw::Bitmap), sizeof(fw::Sprite));
    auto first = std::make_shared<fw::Bitmap>();
    const void* freed = first.get();
    first.reset();
    auto sprite = std::make_shared<fw::Sprite>();
    EXPECT_NE(static_cast<const void*>(sprite.get()), freed);
    auto again = std::make_shared<fw::Bitmap>();
    EXPECT_EQ(static_cast<const void*>(again.get()), freed);

    // Objects of three sizes made and dropped in a shuffled order: no two live objects share
    // a byte.
    std::mt19937 random(7);
    std::vector<std::shared_ptr<fw::DisplayObject>> live;
    for (int round = 0; round < 6000; ++round) {
        if (!live.empty() && random() % 3 == 0) {
            std::swap(live[random() % live.size()], live.back());
            live.pop_back();
            continue;
        }
        std::shared_ptr<fw::DisplayObject> o;
        switch (random() % 3) {
        case 0: o = std::make_shared<fw::Bitmap>(); break;
        case 1: o = std::make_shared<fw::Sprite>(); break;
        default: o = std::make_shared<fw::Shape>(); break;
        }
        live.push_back(std::move(o));
    }
    std::vector<std::pair<uintptr_t, uintptr_t>> spans(live.size());
    for (size_t i = 0; i < live.size(); ++i) {
        const auto p = reinterpret_cast<uintptr_t>(live[i].get());
        size_t size = sizeof(fw::Shape);
        if (dynamic_cast<fw::Sprite*>(live[i].get())) size = sizeof(fw::Sprite);
        else if (dynamic_cast<fw::Bitmap*>(live[i].get())) size = sizeof(fw::Bitmap);
        spans[i] = {p, p + size};
    }
    std::sort(spans.begin(), spans.end());
    for (size_t i = 1; i < spans.size(); ++i) ASSERT_LE(spans[i - 1].second, spans[i].first) << "overlap";
}

TEST(DisplayObjectPool, OtherAllocationsGoToTheGeneralAllocator)
{
    struct alignas(64) Large { char bytes[8192]; };
    struct alignas(32) Narrower { char bytes[48]; };
    auto large = std::make_unique<Large>();
    auto narrower = std::make_unique<Narrower>();
    auto plain = std::make_unique<int>(3);
    for (const void* p : {static_cast<const void*>(large.get()), static_cast<const void*>(narrower.get()),
                          static_cast<const void*>(plain.get())})
        EXPECT_FALSE(holds(p));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(large.get()) % 64, 0u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(narrower.get()) % 32, 0u);
    large->bytes[8191] = 1; // the whole block is usable

    // A size no allocator can serve fails as such, even where rounding it up would wrap.
    // (The sanitizers keep their own allocator, which ends the program on such a size.)
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    volatile size_t hopeless = SIZE_MAX - 8;
    EXPECT_THROW(::operator delete(::operator new(hopeless, std::align_val_t(64)), std::align_val_t(64)), std::bad_alloc);
    EXPECT_EQ(::operator new(hopeless, std::align_val_t(64), std::nothrow), nullptr);
#endif
}
