/*
 * Checks that fw::Conv carries native values into fw::Dynamic and back without losing identity,
 * ownership or type. Raw pointers turn into handles, a shared_ptr is kept alive by its handle, and
 * maps, vectors and optionals are converted by content. Null pointers and empty optionals meet in
 * the null Dynamic.
 */
#include <gtest/gtest.h>

#include <map>

#include "framework/rt/NativeRef.h"
#include "framework/rt/ReflectContainers.h"

namespace {
struct Body {
    int mass = 0;
};
struct Joint {};
} // namespace

TEST(NativeRef, OnePointerOneHandleAndItsTypeChecked)
{
    Body body;
    fw::Dynamic a = fw::Conv<Body*>::to(&body);
    fw::Dynamic b = fw::Conv<Body*>::to(&body);
    EXPECT_TRUE(a.sameAs(b)); // the same object while held
    EXPECT_EQ(fw::Conv<Body*>::from(a), &body);
    EXPECT_THROW(fw::Conv<Joint*>::from(a), fw::ScriptError);
    EXPECT_TRUE(fw::Conv<Body*>::to(nullptr).isNull());
    EXPECT_EQ(fw::Conv<Body*>::from(fw::Dynamic()), nullptr);

    // A shared object lives as long as a handle holds it.
    std::weak_ptr<Body> watch;
    fw::Dynamic held;
    {
        auto shared = std::make_shared<Body>();
        shared->mass = 7;
        watch = shared;
        held = fw::Conv<std::shared_ptr<Body>>::to(shared);
    }
    // The inner block has dropped its shared_ptr, so held is the sole owner here; assigning an
    // empty Dynamic below must therefore expire the weak_ptr at once.
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(fw::Conv<std::shared_ptr<Body>>::from(held)->mass, 7);
    held = fw::Dynamic();
    EXPECT_TRUE(watch.expired());
}

TEST(ReflectContainers, ContainersReadAsCopiesAndWriteBack)
{
    std::map<int, std::vector<int>> m{{1, {2, 3}}, {4, {}}};
    fw::Dynamic d = fw::Conv<decltype(m)>::to(m);
    ASSERT_TRUE(d.asIntMap()->exists(1));
    EXPECT_EQ(d.asIntMap()->get(1).asArray()->size(), 2u);
    EXPECT_EQ(fw::Conv<decltype(m)>::from(d), m);

    fw::IntMultiMap<int> multi;
    multi.set(5, 1);
    multi.set(5, 2);
    fw::Dynamic first = fw::Conv<fw::IntMultiMap<int>>::to(multi);
    EXPECT_EQ(first.asIntMap()->get(5).asInt(), 1); // what a lookup reaches
    EXPECT_TRUE(fw::Conv<std::optional<int>>::to(std::nullopt).isNull());
}
