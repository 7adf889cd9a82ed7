/*
 * Pins down the text format that Serializer::run writes and Unserializer::run reads, including the
 * errors both raise. Values are built as Dynamic trees, with maps filled in a fixed order because
 * the expected texts depend on it. Writer and reader must number texts alike: a y text takes the
 * next index, counted from 0, and R followed by an index repeats it. Since decoded trees are new
 * objects, they are compared by content with same(), and a second serialization is compared byte
 * for byte.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "framework/rt/Reflect.h"
#include "framework/rt/Serializer.h"

using fw::Dynamic;
using fw::Kind;

namespace {
// Structural equality of decoded values (floats by bits, NaN included).
bool same(const Dynamic& a, const Dynamic& b)
{
    // Kinds must match first: the accessors below can then be used on both sides alike, and an int
    // and a float of the same value count as different.
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
    case Kind::Float: {
        double x = a.asFloat(), y = b.asFloat();
        // Bits tell -0.0 from 0.0, which == would treat as equal; the isnan pair accepts two NaNs
        // whose payload or sign may differ after decoding.
        return std::bit_cast<uint64_t>(x) == std::bit_cast<uint64_t>(y) || (std::isnan(x) && std::isnan(y));
    }
    case Kind::Array: {
        auto &x = *a.asArray(), &y = *b.asArray();
        if (x.size() != y.size()) return false;
        for (size_t i = 0; i < x.size(); ++i)
            if (!same(x[i], y[i])) return false;
        return true;
    }
    case Kind::StringMap:
    case Kind::IntMap:
    case Kind::Anon: {
        // Flattens the three keyed kinds into one list of pairs so a single loop can compare them.
        // Int keys become decimal text, which cannot mix them up with string keys because the
        // kinds are already equal. Pairs are matched by position, so entry order counts too.
        auto entries = [](const Dynamic& d) {
            std::vector<std::pair<std::string, Dynamic>> out;
            if (d.kind() == Kind::StringMap)
                for (auto& [k, v] : d.asStringMap()->entries()) out.emplace_back(k, v);
            if (d.kind() == Kind::IntMap)
                for (auto& [k, v] : d.asIntMap()->entries()) out.emplace_back(std::to_string(k), v);
            if (d.kind() == Kind::Anon)
                for (auto& [k, v] : d.asAnon()->fields.entries()) out.emplace_back(k, v);
            return out;
        };
        auto x = entries(a), y = entries(b);
        if (x.size() != y.size()) return false;
        for (size_t i = 0; i < x.size(); ++i)
            if (x[i].first != y[i].first || !same(x[i].second, y[i].second)) return false;
        return true;
    }
    // Object maps are compared by size alone; the round trip here decodes just an empty one.
    case Kind::ObjectMap: return a.asObjectMap()->size() == b.asObjectMap()->size();
    default: return a.sameAs(b);
    }
}

Dynamic strMap(std::initializer_list<std::pair<std::string, Dynamic>> entries)
{
    auto m = fw::newStringMap();
    for (auto& [k, v] : entries) m->set(k, v);
    return m;
}

Dynamic intMap(std::initializer_list<std::pair<int, Dynamic>> entries)
{
    auto m = fw::newIntMap();
    for (auto& [k, v] : entries) m->set(k, v);
    return m;
}

struct Thing : fw::Object {
    FW_CLASS_INFO
};
// The name given here is the one the serializer's refusal must quote. The static local is built on
// the first call and shared afterwards.
const fw::ClassInfo& Thing::staticClassInfo()
{
    static const fw::ClassInfo info = fw::ClassBuilder<Thing>("test.Thing", &fw::Object::staticClassInfo()).build();
    return info;
}
} // namespace

TEST(Serializer, ExactTexts)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        Dynamic value;
        const char* text;
    };
    // In the second row A, x and B take indexes 0, 1 and 2, so the second x becomes R1. A lone
    // null inside an array is n, while two or more in a row become u and their count. A text's
    // length counts the escaped bytes: "a b" turns into a%20b, so it is 5. The kind survives too:
    // float 3.0 gives d3, not i3.
    const Case cases[] = {
        {fw::newAnon({{"Coins", 12}}), "oy5:Coinsi12g"},
        {fw::newAnon({{"A", "x"}, {"B", "x"}}), "oy1:Ay1:xy1:BR1g"},
        {fw::newArray({1, Dynamic(), Dynamic(), "x"}), "ai1u2y1:xh"},
        {fw::newArray({1, Dynamic(), 2}), "ai1ni2h"},
        {fw::newArray({Dynamic(), Dynamic(), Dynamic()}), "au3h"},
        {fw::newArray({Dynamic()}), "anh"},
        {fw::newArray(), "ah"},
        {"a b", "y5:a%20b"},
        {"aZ9-_.", "y6:aZ9-_."},
        {"%+/\n", "y12:%25%2B%2F%0A"},
        {"\xC3\xA9", "y6:%C3%A9"},
        {"", "y0:"},
        {2.5, "d2.5"},
        {3.0, "d3"},
        {0.1, "d0.1"},
        {-0.0, "d-0"},
        {1e21, "d1e+21"},
        {std::nan(""), "k"},
        {-inf, "m"},
        {inf, "p"},
        {-3, "i-3"},
        {0, "z"},
        {std::numeric_limits<int32_t>::min(), "i-2147483648"},
        {true, "t"},
        {false, "f"},
        {Dynamic(), "n"},
        // Map keys and field names count as texts for back-references.
        {strMap({{"x", "x"}, {"y", 1}}), "by1:xR0y1:yi1h"},
        {intMap({{5, "x"}, {-2, Dynamic()}}), "q:5y1:x:-2nh"},
        {Dynamic(fw::newObjectMap()), "Mh"},
        {fw::newAnon(), "og"},
        {fw::newArray({fw::newAnon({{"id", "a"}}), fw::newAnon({{"id", "b"}})}), "aoy2:idy1:agoR0y1:bgh"},
    };
    for (const auto& c : cases) EXPECT_EQ(fw::Serializer::run(c.value), c.text) << c.text;
}

TEST(Serializer, RefusesWhatCannotBeWritten)
{
    // The array holds itself, so writing it would never end without the depth limit.
    auto loop = fw::newArray();
    loop->push_back(loop);
    auto objects = fw::newObjectMap();
    objects->set(objects.get(), 1);
    struct Case {
        Dynamic value;
        const char* error;
    };
    const Case cases[] = {
        {fw::newAnon({{"f", fw::fn([](std::span<const Dynamic>) { return Dynamic(); })}}), "Cannot serialize function"},
        {Dynamic(std::make_shared<Thing>()), "Cannot serialize object of class test.Thing"},
        {Dynamic(objects), "Cannot serialize a map with object keys"},
        {Dynamic(loop), "Cannot serialize a value nested deeper than 256 levels (does it contain itself?)"},
    };
    for (const auto& c : cases) {
        try {
            fw::Serializer::run(c.value);
            ADD_FAILURE() << "no error for " << c.error;
        } catch (const fw::ScriptError& e) {
            EXPECT_EQ(e.text(), c.error);
        }
    }
    loop->clear(); // break the cycle
}

TEST(Serializer, RoundTripsEveryKind)
{
    // Chosen for exactness: 0.1 and 1/3 have no finite binary form, 5e-324 is the smallest
    // positive double, and -0.0 would lose its sign if written as an integer.
    const double values[] = {0.1, 1.0 / 3, -2.5e-300, 5e-324, std::numeric_limits<double>::max(), -0.0, 123456789.125};
    auto floats = fw::newArray();
    for (double d : values) floats->push_back(d);

    // Gives 201 nested arrays, 202 levels with the enclosing object, which stays below the limit
    // of 256.
    Dynamic deep = fw::newArray({1});
    for (int i = 0; i < 200; ++i) deep = fw::newArray({deep});

    // Item List, x and null recur in different containers, so back-references must keep one
    // numbering across the whole tree. The nulls row has runs of 1, 3 and 2, and the nul text
    // passes its length of 8 because a plain literal would end at the zero byte.
    Dynamic all = fw::newAnon({
        {"null", Dynamic()},
        {"bools", fw::newArray({true, false})},
        {"ints", fw::newArray({0, 1, -1, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()})},
        {"floats", floats},
        {"nonFinite", fw::newArray({std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})},
        {"texts", fw::newArray({"", "Item List", "x", "x", "\xE2\x82\xAC 5%", std::string("nul\0byte", 8)})},
        {"nulls", fw::newArray({Dynamic(), 1, Dynamic(), Dynamic(), Dynamic(), 2, Dynamic(), Dynamic()})},
        {"map", strMap({{"Item List", fw::newArray({"x"})}, {"b", strMap({})}})},
        {"intMap", intMap({{3, "x"}, {-7, fw::newAnon({{"null", 1}})}})},
        {"objMap", Dynamic(fw::newObjectMap())},
        {"deep", deep},
    });
    std::string text = fw::Serializer::run(all);
    Dynamic back = fw::Unserializer::run(text);
    EXPECT_TRUE(same(all, back)) << text;
    EXPECT_EQ(fw::Serializer::run(back), text);
}

TEST(Unserializer, ReadsOtherWritersForms)
{
    struct Case {
        const char* text;
        Dynamic expected;
    };
    const Case cases[] = {
        {"li1ny1:xh", fw::newArray({1, Dynamic(), "x"})},      // a list reads as an array
        {"v1700000000000", 1700000000000.0},                   // a date reads as its time
        {"y6:%c3%a9", "\xC3\xA9"},                             // lower-case escapes
        {"y3:a+b", "a+b"},                                     // unescaped bytes are kept
        {"i0", 0},
        {"d1.5e3", 1500.0},
        {"og \r\n", fw::newAnon()},                            // trailing white space
        {"oy1:ai1R0i2g", fw::newAnon({{"a", 2}})},             // a repeated field keeps its place
    };
    for (const auto& c : cases) EXPECT_TRUE(same(fw::Unserializer::run(c.text), c.expected)) << c.text;
}

TEST(Unserializer, HostileInputFailsCleanly)
{
    const std::string big(100000, 'a');
    // The text of 100000 bytes is repeated 2000 times by two-byte references, so about 104 KB of
    // input asks for 200 million bytes of text.
    std::string refBomb = "ay100000:" + big;
    for (int i = 0; i < 2000; ++i) refBomb += "R0";
    refBomb += "h";
    // Here 7002 bytes ask for 1000 runs of 100000 nulls, 100 million elements in all. Both inputs
    // are well formed, so the expansion limit is what has to stop them.
    std::string runBomb = "a";
    for (int i = 0; i < 1000; ++i) runBomb += "u100000";
    runBomb += "h";

    struct Case {
        std::string text;
        const char* error;
    };
    // A length is checked against the remaining bytes before the escapes are decoded: y3:%4 has
    // just two bytes left and fails on length, while y2:%4 fits and fails on its cut-off escape.
    // Likewise 100000 opening a's must fail on depth, before the missing end is noticed.
    const Case cases[] = {
        {"", "unexpected end of data"},
        {"x", "unknown kind 'x'"},
        {"r0", "unknown kind 'r'"},       // object references are not part of the format
        {"cfoo:g", "unknown kind 'c'"},   // nor classes by name
        {"wE:0:0", "unknown kind 'w'"},
        {std::string("\xFF"), "unknown kind 0xFF"},
        {"y5:ab", "text length 5 exceeds the remaining data"},
        {"y99999999999:a", "text length out of range"},
        {"y2147483647:", "text length 2147483647 exceeds the remaining data"},
        {"y-1:a", "missing text length"},
        {"y1a", "expected ':'"},
        {"y3:%4", "text length 3 exceeds"},
        {"y3:%GG", "bad escape in text"},
        {"y2:%4", "bad escape in text"},
        {"R0", "text reference 0 with only 0 texts read"},
        {"ay1:xR1h", "text reference 1 with only 1 texts read"},
        {"R99999999999", "text reference out of range"},
        {"i", "missing integer"},
        {"i2147483648", "integer out of range"},
        {"i-2147483649", "integer out of range"},
        {"d", "bad number \"\""},
        {"d1e999", "bad number \"1e999\""},
        {"d1-2", "bad number \"1-2\""},
        {"a", "unterminated array"},
        {"ai1", "unterminated array"},
        {"au", "missing count of empty elements"},
        {"au0h", "count of empty elements must be positive"},
        {"au2147483647h", "run of empty elements expands beyond what the input can hold"},
        {runBomb, "run of empty elements expands beyond what the input can hold"},
        {refBomb, "text reference expands beyond what the input can hold"},
        {"u3", "unknown kind 'u'"},        // runs only inside arrays
        {"lu3h", "unknown kind 'u'"},
        {"o", "unexpected end of data"},
        {"oy1:a", "unexpected end of data"},
        {"oi1i2g", "expected a text"},
        {"bi1i2h", "expected a text"},
        {"q:xh", "missing map key"},
        {"qi1h", "expected ':' or 'h'"},
        {"Mnnh", "a map with object keys cannot be read"},
        {"nn", "unexpected data after the value"},
        {std::string(100000, 'a'), "nested deeper than 256 levels"},
        {[] { std::string s; for (int i = 0; i < 1000; ++i) s += "oy1:a"; return s; }(), "nested deeper than 256 levels"},
        {std::string(300, 'l'), "nested deeper than 256 levels"},
    };
    for (const auto& c : cases) {
        try {
            fw::Unserializer::run(c.text);
            ADD_FAILURE() << "accepted: " << c.text.substr(0, 40);
        } catch (const fw::ScriptError& e) {
            EXPECT_NE(e.text().find(c.error), std::string::npos) << c.text.substr(0, 40) << " -> " << e.text();
            EXPECT_EQ(e.text().rfind("Invalid serialized data at position ", 0), 0u) << e.text();
        }
    }
}

TEST(Unserializer, EveryTruncationOfASaveFails)
{
    Dynamic save = fw::newAnon({{"Coins", 12},
                                {"Item List", fw::newArray({"Key", Dynamic(), Dynamic(), "Key", 2.5})},
                                {"Flags", intMap({{1, true}, {2, false}})},
                                {"Names", strMap({{"Key", "a b"}})}});
    std::string text = fw::Serializer::run(save);
    // Holds because the outermost value is an object: a shortened text lacks its final g. A bare
    // number would not do, as i12 cut to i1 is still valid.
    for (size_t n = 0; n < text.size(); ++n)
        EXPECT_THROW(fw::Unserializer::run(std::string_view(text).substr(0, n)), fw::ScriptError) << n;
}

TEST(Unserializer, ReadArrayKeepsElementsBeforeAFault)
{
    std::vector<Dynamic> seen;
    // Yields 1, two nulls from u2 and x, then fails at the i that has no digits. The callback runs
    // as elements are read, so those four have been delivered before the throw.
    fw::Unserializer reader("ai1u2y1:xi");
    EXPECT_THROW(reader.readArray([&](const Dynamic& e) { seen.push_back(e); }), fw::ScriptError);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_TRUE(seen[1].isNull() && seen[2].isNull());
    EXPECT_EQ(seen[3].asString(), "x");
}
