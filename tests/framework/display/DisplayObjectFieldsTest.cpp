#include <gtest/gtest.h>

#include <cmath>

#include "framework/display/Bitmap.h"
#include "framework/rt/Dynamic.h"
#include "framework/rt/Reflect.h"

// The name and scroll rectangle live out of line; they still read and write like a
// string and an optional rectangle, in C++ and by name.
TEST(DisplayObjectFields, NameAndScrollRectBehaveAsValues)
{
    auto a = std::make_shared<fw::Bitmap>();
    EXPECT_TRUE(a->name.empty());
    EXPECT_EQ(a->name, "");
    a->name = "hero";
    EXPECT_EQ(a->name, "hero");
    EXPECT_EQ(std::string("the ") + a->name, "the hero");
    const fw::FieldInfo* f = a->classInfo().findField("name");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->get(*a).toString(), "hero");
    f->set(*a, fw::Dynamic(std::string("villain")));
    EXPECT_EQ(a->name, std::string("villain"));
    f->set(*a, fw::Dynamic());
    EXPECT_TRUE(a->name.empty());

    EXPECT_FALSE(a->scrollRect);
    a->scrollRect = fw::Rect{1, 2, 3, 4};
    fw::OptionalRect copy = a->scrollRect;
    a->scrollRect->x = 9;
    EXPECT_EQ(copy->x, 1); // a copy owns its own rectangle
    EXPECT_EQ(*a->scrollRect, (fw::Rect{9, 2, 3, 4}));
    EXPECT_EQ(std::optional<fw::Rect>(a->scrollRect), (fw::Rect{9, 2, 3, 4}));
    a->scrollRect = std::nullopt;
    EXPECT_FALSE(a->scrollRect.has_value());
    EXPECT_THROW((void)a->scrollRect.value(), std::bad_optional_access);
}

// Pooled rectangles: a held reference survives other rectangles coming and
// going, a move hands the rectangle over, and freed places are reused.
TEST(DisplayObjectFields, PooledScrollRectsStayPut)
{
    fw::OptionalRect held = fw::Rect{1, 1, 1, 1};
    const fw::Rect& ref = *held;
    std::vector<fw::OptionalRect> many;
    for (int i = 0; i < 5000; ++i) many.emplace_back(fw::Rect{double(i), 0, 1, 1});
    many.erase(many.begin(), many.begin() + 2500);
    for (int i = 0; i < 5000; ++i) many.emplace_back(fw::Rect{0, double(i), 1, 1});
    EXPECT_EQ(ref, (fw::Rect{1, 1, 1, 1}));
    EXPECT_EQ(many.front()->x, 2500);
    EXPECT_EQ(many.back()->y, 4999);

    fw::OptionalRect moved = std::move(held);
    EXPECT_FALSE(held); // NOLINT(bugprone-use-after-move): a moved-from rectangle is empty
    EXPECT_EQ(&*moved, &ref);
    const fw::OptionalRect& same = moved;
    moved = same; // assigning itself keeps it
    EXPECT_EQ(*moved, (fw::Rect{1, 1, 1, 1}));
}

// The renderer reads every object's flags, scroll rectangle, transform,
// opacity and a bitmap's picture from one cache line.
TEST(DisplayObjectFields, WhatTheRendererReadsSharesOneCacheLine)
{
    auto b = std::make_shared<fw::Bitmap>();
    const auto line = reinterpret_cast<uintptr_t>(&b->visible);
    EXPECT_EQ(line % 64, 0u);
    auto inLine = [line](const void* p, size_t size) {
        const auto a = reinterpret_cast<uintptr_t>(p);
        return a >= line && a + size <= line + 64;
    };
    EXPECT_TRUE(inLine(&b->blendMode, 1));
    EXPECT_TRUE(inLine(&b->smoothing, 1));
    EXPECT_TRUE(inLine(&b->scrollRect, sizeof b->scrollRect));
    EXPECT_TRUE(inLine(&b->x, 8));
    EXPECT_TRUE(inLine(&b->alpha, 8));
    EXPECT_TRUE(inLine(&b->bitmapData, 8)); // the picture's pointer; its control block may follow
}

// Opacity written by name (scripts, tweens) stays in [0, 1]; NaN is transparent.
TEST(DisplayObjectFields, AlphaByNameIsKeptInRange)
{
    auto a = std::make_shared<fw::Bitmap>();
    const fw::FieldInfo* f = a->classInfo().findField("alpha");
    ASSERT_NE(f, nullptr);
    const struct {
        double given, kept;
    } cases[] = {{0.4, 0.4}, {4.2, 1.0}, {-3.0, 0.0}, {std::nan(""), 0.0}, {1.0, 1.0}};
    for (const auto& k : cases) {
        f->set(*a, fw::Dynamic(k.given));
        EXPECT_EQ(a->alpha, k.kept) << k.given;
        EXPECT_EQ(f->get(*a).toFloat(), k.kept) << k.given;
    }
}
