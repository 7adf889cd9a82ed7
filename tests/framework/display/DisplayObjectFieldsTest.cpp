#include <gtest/gtest.h>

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
