/*
 * Checks dynamically typed values and what is built on them: equality, lenient and strict
 * conversion, maps that keep insertion order, and access to a class by name. Lenient conversions
 * fall back to a value where strict casts throw, and writing a field by name takes the lenient
 * way. The reflection tests share one registry and the static state of Walker. Each adds the class
 * before using it, so none depends on another having run first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/rt/Reflect.h"

using fw::Dynamic;

TEST(Dynamic, KindsAndEquality)
{
    // Numbers compare by value across kinds, although the two report different kinds further down;
    // text never equals a number here.
    EXPECT_TRUE(Dynamic(3).sameAs(Dynamic(3.0)));
    EXPECT_FALSE(Dynamic(3).sameAs(Dynamic("3")));
    EXPECT_TRUE(Dynamic("abc").sameAs(Dynamic(std::string("abc"))));
    EXPECT_TRUE(Dynamic().sameAs(Dynamic(nullptr)));
    // Arrays compare by identity: a and b hold the same numbers, yet a is the same only as itself.
    auto a = fw::newArray({1, 2});
    auto b = fw::newArray({1, 2});
    EXPECT_TRUE(Dynamic(a).sameAs(Dynamic(a)));
    EXPECT_FALSE(Dynamic(a).sameAs(Dynamic(b)));
    EXPECT_EQ(Dynamic(3).kind(), fw::Kind::Int);
    EXPECT_EQ(Dynamic(3.5).kind(), fw::Kind::Float);
}

TEST(Dynamic, Conversions)
{
    struct Case {
        Dynamic in;
        int i;
        double f;
        bool b;
        const char* text;
    };
    // Fractions are cut towards zero, so -2.75 gives -2. Text yields its leading number, or 0 when
    // it has none, but as a boolean "12abc" is false even though its number is 12, while "true" is
    // true with number 0.
    const Case cases[] = {
        {Dynamic(), 0, 0.0, false, "null"},
        {Dynamic(true), 1, 1.0, true, "true"},
        {Dynamic(7), 7, 7.0, true, "7"},
        {Dynamic(2.75), 2, 2.75, true, "2.75"},
        {Dynamic(-2.75), -2, -2.75, true, "-2.75"},
        {Dynamic(3.0), 3, 3.0, true, "3"},
        {Dynamic("12abc"), 12, 12.0, false, "12abc"},
        {Dynamic("0x1F"), 31, 31.0, false, "0x1F"},
        {Dynamic("true"), 0, 0.0, true, "true"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.in.toInt(), c.i);
        EXPECT_DOUBLE_EQ(c.in.toFloat(), c.f);
        EXPECT_EQ(c.in.toBool(), c.b);
        EXPECT_EQ(c.in.toString(), c.text);
    }
    EXPECT_EQ(Dynamic(fw::newArray({1, "a", 2.5})).toString(), "[1,a,2.5]");
}

// A map keeps its entries in the order first written and finds each by key,
// small (walked) or grown past its walked size (indexed), through removals
// on either side of that size.
TEST(Dynamic, OrderedMapsFindTheirEntriesAtEverySize)
{
    fw::IntMap m;
    std::vector<int32_t> expected;
    for (int32_t k = 0; k < 20; ++k) {
        m.set(k * 7, fw::Dynamic(k));
        expected.push_back(k * 7);
        // The values written are k and then k + 100, so the checks below also prove that the
        // second write replaced the first.
        m.set(k * 7, fw::Dynamic(k + 100)); // a second write keeps the place
        ASSERT_EQ(m.keys(), expected);
        for (int32_t j = 0; j <= k; ++j) ASSERT_EQ(m.get(j * 7).toInt(), j + 100) << j << " of " << k + 1;
        // Keys are multiples of 7, so one more than a key is never present.
        ASSERT_FALSE(m.exists(k * 7 + 1));
    }
    // Takes the first key, one in the middle, the last (19 x 7) and then 7, which has become the
    // first; 16 entries stay.
    for (int32_t k : {0, 70, 133, 7}) {
        EXPECT_TRUE(m.remove(k));
        EXPECT_FALSE(m.remove(k));
        std::erase(expected, k);
    }
    EXPECT_EQ(m.keys(), expected);
    for (int32_t k : expected) EXPECT_EQ(m.get(k).toInt(), k / 7 + 100);
    // Key 0 was removed above, so this is a new entry and goes to the end, unlike a second write
    // to a present key.
    m.set(0, fw::Dynamic(1));
    EXPECT_EQ(m.keys().back(), 0);
    m.clear();
    EXPECT_EQ(m.size(), 0u);
    EXPECT_TRUE(m.get(14).isNull());
    // Key 14 was present before the clear, so a position remembered from then would now point at
    // nothing.
    m.set(14, fw::Dynamic(2));
    EXPECT_EQ(m.get(14).toInt(), 2);
}

// A key handed to `remove` may be the map's own (taken from `entries()`),
// walked or indexed, in the middle or at the end.
TEST(Dynamic, OrderedMapsRemoveAnEntryByItsOwnKey)
{
    for (const size_t count : {4u, 12u}) {
        for (const bool last : {false, true}) {
            SCOPED_TRACE(std::to_string(count) + (last ? " entries, the last" : " entries, the second"));
            fw::StringMap m;
            // Keys this long do not fit the in-place storage of common string implementations, so
            // using one after its entry has gone would read freed memory.
            for (size_t i = 0; i < count; ++i) m.set("the key of entry number " + std::to_string(i), fw::Dynamic(int32_t(i)));
            const size_t at = last ? count - 1 : 1;
            // A copy, because the entry's own string is gone after the removal.
            const std::string removed = m.entries()[at].first;
            EXPECT_TRUE(m.remove(m.entries()[at].first));
            EXPECT_FALSE(m.exists(removed));
            EXPECT_EQ(m.size(), count - 1);
            for (size_t i = 0; i < count; ++i) {
                if (i != at) {
                    EXPECT_EQ(m.get("the key of entry number " + std::to_string(i)).toInt(), int32_t(i)) << i;
                }
            }
        }
    }
}

TEST(Dynamic, StrictCastsThrow)
{
    EXPECT_THROW(Dynamic().asInt(), fw::ScriptError);
    EXPECT_THROW(Dynamic("1").asFloat(), fw::ScriptError);
    EXPECT_THROW(Dynamic(1.5).asInt(), fw::ScriptError);
    EXPECT_EQ(Dynamic(2.0).asInt(), 2);
    EXPECT_DOUBLE_EQ(Dynamic(2).asFloat(), 2.0);
    try {
        Dynamic(1).asString();
        // Reached only if the cast did not throw; without it a missing exception would pass
        // unnoticed.
        FAIL();
    } catch (const fw::ScriptError& e) {
        EXPECT_STREQ(e.what(), "Invalid Cast");
    }
}

namespace {
class Walker : public fw::Object {
    FW_CLASS_INFO
public:
    Walker() = default;
    explicit Walker(double s) : speed(s) {}
    double speed = 1.5;
    int steps = 0;
    std::string name = "w";
    int walk(int n) { return steps += n; }
    double twice() const { return speed * 2; }
    // Shared by the whole process and not reset between tests; the test that calls make by name
    // expects to find it at 0.
    static int made;
    static int make(int n) { return made += n; }
};
int Walker::made = 0;

const fw::ClassInfo& Walker::staticClassInfo()
{
    // Built on the first call and then shared, so repeated adds hand the registry the same object.
    // The strings given here are the names that lookups by name must use.
    static const fw::ClassInfo info = fw::ClassBuilder<Walker>("test.Walker", &fw::Object::staticClassInfo())
                                          .ctor<double>()
                                          .field("speed", &Walker::speed)
                                          .field("steps", &Walker::steps)
                                          .field("name", &Walker::name)
                                          .method("walk", &Walker::walk)
                                          .method("twice", &Walker::twice)
                                          .staticField("made", &Walker::made)
                                          .staticMethod("make", &Walker::make)
                                          .build();
    return info;
}
} // namespace

TEST(Reflection, FieldsMethodsAndStaticsByName)
{
    auto& reg = fw::Registry::get();
    reg.add(Walker::staticClassInfo());
    const Dynamic args[] = {Dynamic(4)};
    auto obj = reg.create("test.Walker", args);
    ASSERT_TRUE(obj);
    EXPECT_DOUBLE_EQ(fw::getField(obj, "speed").toFloat(), 4.0);
    fw::setField(obj, "steps", Dynamic("3")); // lenient conversion
    EXPECT_EQ(fw::getField(obj, "steps").asInt(), 3);
    EXPECT_TRUE(fw::getField(obj, "nothing").isNull());
    EXPECT_THROW(fw::setField(obj, "nothing", 1), fw::ScriptError);
    try {
        fw::setField(obj, "Walk Speed", 1);
    } catch (const fw::ScriptError& e) {
        EXPECT_STREQ(e.what(), "Invalid field:Walk Speed");
    }
    // Used for two calls: walk(2) takes steps from 3 to 5, and make(2) later takes the static
    // counter from 0 to 2.
    const Dynamic two[] = {Dynamic(2)};
    EXPECT_EQ(fw::callMethod(obj, "walk", two).asInt(), 5);
    EXPECT_DOUBLE_EQ(fw::callMethod(obj, "twice", {}).asFloat(), 8.0);
    // A method read by name is a bound function; two reads compare equal.
    Dynamic m1 = fw::getField(obj, "walk"), m2 = fw::getField(obj, "walk");
    EXPECT_TRUE(m1.sameAs(m2));
    // The bound function acts on the object it was read from, so steps goes on from 5 to 6.
    EXPECT_EQ(m1(1).asInt(), 6);
    EXPECT_EQ(reg.callStatic("test.Walker", "make", two).asInt(), 2);
    EXPECT_EQ(reg.getStatic("test.Walker", "made").asInt(), 2);
    // An unknown class name gives null, not an exception.
    EXPECT_EQ(reg.create("test.Nope"), nullptr);
}

TEST(Reflection, TheRegistryListsItsClassesByPrefix)
{
    auto& reg = fw::Registry::get();
    reg.add(Walker::staticClassInfo());
    const auto tests = reg.names("test.");
    // Looks for one name and does not compare the whole list, since the registry is shared and may
    // hold other classes.
    EXPECT_NE(std::find(tests.begin(), tests.end(), "test.Walker"), tests.end());
    for (const std::string& n : tests) EXPECT_TRUE(n.starts_with("test.")) << n;
    EXPECT_TRUE(std::is_sorted(tests.begin(), tests.end()));
    EXPECT_TRUE(reg.names("test.Walker.").empty()) << "a prefix is not a name";
    EXPECT_EQ(reg.names().size(), reg.size());
}

TEST(Reflection, TheCreationObserverSeesEveryInstanceMadeByName)
{
    auto& reg = fw::Registry::get();
    reg.add(Walker::staticClassInfo());
    std::vector<std::string> seen;
    reg.setCreationObserver([&](const fw::ClassInfo& c) { seen.push_back(c.name()); });
    const Dynamic args[] = {Dynamic(2)};
    reg.create("test.Walker", args);
    // Goes round the registry's lookup by name and is still observed.
    Walker::staticClassInfo().create(args); // the class's own factory, as the behaviour runtime calls it
    reg.create("test.Nope");                // nothing made, nothing seen
    // The observer refers to the local vector, and the registry outlives this test, so it has to
    // be taken off before returning. The create that follows proves it is no longer called.
    reg.setCreationObserver(nullptr);
    reg.create("test.Walker", args);
    EXPECT_EQ(seen, (std::vector<std::string>{"test.Walker", "test.Walker"}));
}
