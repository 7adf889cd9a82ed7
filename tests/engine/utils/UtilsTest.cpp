/*
 * Exercises a set of static helpers for numbers, colours, geometry, lists, maps, display trees,
 * timing, sound and saved data. Many tests walk a table of cases, and several repeat a call
 * through the registry to check default arguments and null handling as scripts meet them. Because
 * the helpers keep static state, one fixture resets it after each of its tests. The save tests use
 * a second fixture that points storage at a temporary folder of their own.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <random>

#include "engine/utils/Utils.h"
#include "framework/audio/SoundTransform.h"
#include "framework/display/Sprite.h"
#include "framework/rt/Trace.h"
#include "framework/system/Clock.h"
#include "framework/system/SharedObject.h"

namespace fs = std::filesystem;
using brisane::Utils;
using fw::Dynamic;

namespace {

// The moving helpers work on objects with fields x and y. They change the object in place, so a
// test reads the result back from the Dynamic it passed in.
Dynamic point(double x, double y) { return Dynamic(fw::newAnon({{"x", x}, {"y", y}})); }
double px(const Dynamic& p) { return p.field("x").toFloat(); }
double py(const Dynamic& p) { return p.field("y").toFloat(); }

std::vector<int> ints(const fw::ArrayPtr& a)
{
    std::vector<int> out;
    for (auto& d : *a) out.push_back(d.toInt());
    return out;
}

// Goes by class and method name, so trailing arguments left out take the registered defaults.
Dynamic callStatic(const char* name, std::vector<Dynamic> args)
{
    return fw::Registry::get().callStatic("com.brisane.utils.Utils", name, args);
}

// Camera, time, volume and pan are static in Utils; without the reset, one test's values would
// leak into the next.
class UtilsTest : public testing::Test {
protected:
    void TearDown() override { Utils::resetStatics(); }
};

} // namespace

TEST_F(UtilsTest, NumberHelpers)
{
    struct Case {
        const char* what;
        double got, want;
    };
    // approach(9.5, 10, 1) would reach 10.5 and stops at the target. scale(5, 0, 10, 100, 200) is
    // 100 + 0.5 * 100 = 150. For scaleClamp with the reversed target, the raw result is 200 - 2 *
    // 100 = 0, which is held at the lower of the two bounds, 100. The colour getters ignore the
    // top byte, 0x12.
    const Case cases[] = {
        {"sign -2", double(Utils::sign(-2)), -1},
        {"sign 0", double(Utils::sign(0)), 0},
        {"sign 0.1", double(Utils::sign(0.1)), 1},
        {"approach up, capped", Utils::approach(9.5, 10, 1), 10},
        {"approach at target", Utils::approach(10, 10, 1), 10},
        {"approach down", Utils::approach(5, 0, 2), 3},
        {"approach down, capped", Utils::approach(1, 0, 2), 0},
        {"lerp default t", Utils::lerp(2, 6), 6},
        {"lerp half", Utils::lerp(2, 6, 0.5), 4},
        {"clamp inside, reversed bounds", Utils::clamp(5, 10, 0), 5},
        {"clamp below, reversed bounds", Utils::clamp(-3, 10, 0), 0},
        {"clamp above", Utils::clamp(11, 0, 10), 10},
        {"scale", Utils::scale(5, 0, 10, 100, 200), 150},
        {"scale outside", Utils::scale(20, 0, 10, 100, 200), 300},
        {"scaleClamp outside", Utils::scaleClamp(20, 0, 10, 100, 200), 200},
        {"scaleClamp reversed target", Utils::scaleClamp(20, 0, 10, 200, 100), 100},
        {"getRed", double(Utils::getRed(0x12345678)), 0x34},
        {"getGreen", double(Utils::getGreen(0x12345678)), 0x56},
        {"getBlue", double(Utils::getBlue(0x12345678)), 0x78},
        {"getColorRGB", double(Utils::getColorRGB(0x12, 0x34, 0x56)), 0x123456},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.got, c.want) << c.what;
    EXPECT_TRUE(Utils::toBoolean("true"));
    // Only the exact lower-case word counts as true here; other spellings and "1" are false.
    EXPECT_FALSE(Utils::toBoolean("True"));
    EXPECT_FALSE(Utils::toBoolean("1"));
    EXPECT_EQ(Utils::INTEGER_MAX, 100000000);
    EXPECT_EQ(Utils::blackColor, int32_t(0xFF000000u));
}

TEST_F(UtilsTest, ColorLerp)
{
    const int32_t black = int32_t(0xFF000000u), white = int32_t(0xFFFFFFFFu);
    // In the last case alpha 0x80 is 128, so half is 64 = 0x40; taken as a signed byte it would be
    // -128. Red 255 gives 127.5, cut to 0x7F. A t outside 0 to 1 behaves like the nearer end.
    struct Case {
        int32_t from, to;
        std::optional<double> t;
        uint32_t want;
    } cases[] = {
        {black, white, 0.5, 0xFF7F7F7Fu},        // truncated, alpha kept
        {white, black, 0.5, 0xFF7F7F7Fu},        // 255 - 127.5 = 127.5, truncated
        {black, white, std::nullopt, 0xFFFFFFFFu}, // no t: the target
        {black, white, 0, 0xFF000000u},
        {black, white, -1, 0xFF000000u},
        {black, white, 2, 0xFFFFFFFFu},
        {0x00000000, int32_t(0x80FF0000u), 0.5, 0x407F0000u}, // alpha read unsigned
    };
    for (const auto& c : cases)
        EXPECT_EQ(uint32_t(Utils::colorLerp(c.from, c.to, c.t)), c.want) << std::hex << c.from << " " << c.to;
    // By name, a null t takes the target.
    EXPECT_EQ(callStatic("colorLerp", {black, white, Dynamic()}).toInt(), white);
}

// Angles are in degrees and counted from 0 upwards: a target along negative y gives 270, not -90.
TEST_F(UtilsTest, AnglesAndDistances)
{
    // DEG is stored a little above 180 / pi, so the angles are near, not exact.
    EXPECT_NEAR(Utils::angle(0, 0, 0, -1), 270, 1e-9);
    EXPECT_NEAR(Utils::angle(0, 0, -1, 0), 180, 1e-9);
    EXPECT_NEAR(Utils::angle(0, 0, 1, 1), 45, 1e-9);
    EXPECT_DOUBLE_EQ(Utils::distance(0, 0, 3, 4), 5);
    EXPECT_DOUBLE_EQ(Utils::distanceSquared(1, 1, 4, 5), 25);

    // Each rectangle is x, y, width, height. The distance comes from the gap on each axis: between
    // (10,10) and (13,14) the gaps are 3 and 4, so 5. An axis on which they overlap adds nothing.
    // The last case swaps the two rectangles to show that order does not matter.
    struct Rects {
        double x1, y1, w1, h1, x2, y2, w2, h2, want;
    } rects[] = {
        {0, 0, 10, 10, 5, 5, 10, 10, 0},   // overlap
        {0, 0, 10, 10, 0, 15, 10, 10, 5},  // below
        {0, 15, 10, 10, 0, 0, 10, 10, 5},  // above
        {20, 0, 10, 10, 0, 0, 10, 10, 10}, // left of the first
        {0, 0, 10, 10, 13, 14, 5, 5, 5},   // apart on both axes: corners (10,10)-(13,14)
        {13, 14, 5, 5, 0, 0, 10, 10, 5},
    };
    for (const auto& r : rects)
        EXPECT_DOUBLE_EQ(Utils::distanceRects(r.x1, r.y1, r.w1, r.h1, r.x2, r.y2, r.w2, r.h2), r.want);

    // A point on the border counts as inside, with distance 0. Beyond a corner both gaps count:
    // (-3,-4) is 5 from (0,0).
    struct RectPoint {
        double px, py, want;
    } pts[] = {{5, 5, 0}, {10, 10, 0}, {5, 13, 3}, {5, -2, 2}, {14, 5, 4}, {-1, 5, 1}, {13, 14, 5}, {-3, -4, 5}};
    for (const auto& p : pts) EXPECT_DOUBLE_EQ(Utils::distanceRectPoint(p.px, p.py, 0, 0, 10, 10), p.want);
}

TEST_F(UtilsTest, MovingObjects)
{
    // Length 2 at 90 degrees from the origin (1,1) gives (1,3). The comparisons allow a tolerance
    // because the cosine of 90 degrees is not exactly 0 in floating point.
    Dynamic o = point(0, 0);
    Utils::angleXY(o, 90, 2, 1, 1);
    EXPECT_NEAR(px(o), 1, 1e-12);
    EXPECT_NEAR(py(o), 3, 1e-12);

    // Relative: a quarter turn further around the anchor at the same distance.
    o = point(2, 0);
    Utils::rotateAround(o, point(0, 0), 90);
    EXPECT_NEAR(px(o), 0, 1e-12);
    EXPECT_NEAR(py(o), 2, 1e-12);
    // With false the angle is absolute: 180 degrees puts the point at (-2,0), whereas adding it to
    // the current 90 would give (0,-2).
    Utils::rotateAround(o, point(0, 0), 180, false);
    EXPECT_NEAR(px(o), -2, 1e-12);
    EXPECT_NEAR(py(o), 0, 1e-12);

    // The point is 10 away and is pulled in along the same direction until it is 4 away.
    o = point(10, 0);
    Utils::anchorTo(o, point(0, 0), 4);
    EXPECT_DOUBLE_EQ(px(o), 4);
    Utils::anchorTo(o, point(0, 0), 6); // nearer already: unchanged
    EXPECT_DOUBLE_EQ(px(o), 4);

    // The target is 10 away, so a step of 5 covers half: (3,4). The next step is longer than the 5
    // that remain and must land on the target, not overshoot.
    o = point(0, 0);
    Utils::stepTowards(o, 6, 8, 5);
    EXPECT_DOUBLE_EQ(px(o), 3);
    EXPECT_DOUBLE_EQ(py(o), 4);
    Utils::stepTowards(o, 6, 8, 50); // onto the point
    EXPECT_DOUBLE_EQ(px(o), 6);
    EXPECT_DOUBLE_EQ(py(o), 8);

    // The margin of 2 narrows the allowed range to 2..18 on both axes, so x rises to 2 and y falls
    // to 18.
    o = point(-5, 50);
    Utils::clampInRect(o, 0, 0, 20, 20, 2);
    EXPECT_DOUBLE_EQ(px(o), 2);
    EXPECT_DOUBLE_EQ(py(o), 18);

    // By name, with the defaults taken for omitted arguments.
    o = point(0, 0);
    callStatic("stepTowards", {o, 10, 0});
    // The omitted step length defaults to 1.
    EXPECT_DOUBLE_EQ(px(o), 1);
    EXPECT_THROW(Utils::stepTowards(Dynamic(), 1, 1), fw::ScriptError);

    Utils::setCamera(3, 4);
    // Read by name, the camera must show what the direct call set.
    EXPECT_EQ(fw::Registry::get().getStatic("com.brisane.utils.Utils", "camera").field("x").toFloat(), 3);
    Utils::resetCamera();
    EXPECT_EQ(Utils::camera->fields.get("y").toFloat(), 0);
}

TEST_F(UtilsTest, ArraySearchesUseValueEquality)
{
    auto a = fw::newArray({1, "two", 3.0, Dynamic(), 1});
    // The value 3 finds 3.0 because numbers compare across int and float, while lists match only
    // by identity, as the holder below shows.
    EXPECT_EQ(Utils::indexOf(a, 3), 2); // 3 == 3.0
    EXPECT_EQ(Utils::indexOf(a, "two"), 1);
    EXPECT_EQ(Utils::indexOf(a, Dynamic()), 3);
    EXPECT_EQ(Utils::indexOf(a, 4), -1);
    EXPECT_TRUE(Utils::contains(a, 1.0));
    EXPECT_FALSE(Utils::contains(a, "2"));
    // A game attribute as it is held: unset or not a list contains nothing.
    EXPECT_FALSE(Utils::contains(Dynamic(), "Map"));
    EXPECT_FALSE(Utils::contains("Map", "Map"));
    EXPECT_FALSE(fw::Registry::get().callStatic("com.brisane.utils.Utils", "contains", std::vector<Dynamic>{{}, "x"}).asBool());
    auto list = fw::newArray();
    auto holder = fw::newArray({Dynamic(list)});
    EXPECT_EQ(Utils::indexOf(holder, Dynamic(list)), 0);           // same object
    EXPECT_EQ(Utils::indexOf(holder, Dynamic(fw::newArray())), -1); // another empty list

    // The two adjacent 1s at the end matter: a loop that moved on after each erase would skip the
    // second.
    auto r = fw::newArray({1, 2, 1, 1});
    Utils::removeValueFromArray(r, 1);
    EXPECT_EQ(ints(r), std::vector<int>{2});

    // A second reference to the same list shows that clear empties it in place instead of
    // replacing it.
    auto same = r;
    Utils::clear(r);
    EXPECT_TRUE(same->empty());
    EXPECT_EQ(same.get(), r.get());

    // Returns the alternative that is not current: 1 equals the first choice, so the second comes
    // back. A value that is not the first choice, such as 2, gives the first.
    EXPECT_EQ(Utils::swap(1, 1.0, "b").toString(), "b");
    EXPECT_EQ(Utils::swap(2, 1, "b").toInt(), 1);

    // Unlike contains, which answers false for an unset list, these two fail on null.
    EXPECT_THROW(Utils::indexOf(nullptr, 1), fw::ScriptError);
    EXPECT_THROW(Utils::removeValueFromArray(nullptr, 1), fw::ScriptError);
}

TEST_F(UtilsTest, NextAndPrev)
{
    // A missing value acts as if it stood at index -1. next then gives index 0. prev goes to -2,
    // which wraps to 1 in a list of three, hence 20; without wrapping it is held at index 0, hence
    // 10.
    auto a = fw::newArray({10, 20, 30});
    struct Case {
        bool next;
        int value;
        bool wrap;
        int want;
    } cases[] = {
        {true, 10, true, 20},  {true, 30, true, 10},  {true, 30, false, 30}, {true, 99, true, 10},
        {true, 99, false, 10}, {false, 20, true, 10}, {false, 10, true, 30}, {false, 10, false, 10},
        {false, 99, true, 20}, {false, 99, false, 10},
    };
    for (const auto& c : cases) {
        Dynamic got = c.next ? Utils::next(a, c.value, c.wrap) : Utils::prev(a, c.value, c.wrap);
        EXPECT_EQ(got.toInt(), c.want) << (c.next ? "next " : "prev ") << c.value << " wrap " << c.wrap;
    }
    // One element, and none: no division by zero.
    auto one = fw::newArray({5});
    // Index -2 is more than one length outside a list of one, so adding the length once would
    // still leave it negative.
    EXPECT_EQ(Utils::prev(one, 7).toInt(), 5);
    EXPECT_TRUE(Utils::next(fw::newArray(), 1).isNull());
    EXPECT_TRUE(Utils::prev(fw::newArray(), 1, false).isNull());
    // By name, wrap defaults to true.
    EXPECT_EQ(callStatic("next", {Dynamic(a), 30}).toInt(), 10);
}

TEST_F(UtilsTest, Frames)
{
    // The step is skip + 1, so skip 2 visits 1, 4, 7. The end is included only when a step lands
    // on it: 0 to 5 by 2 stops at 4. When from is above to, the frames count down.
    struct Case {
        int from, to, skip;
        std::vector<int> want;
    } cases[] = {
        {1, 7, 2, {1, 4, 7}},
        {5, 1, 0, {5, 4, 3, 2, 1}},
        {3, 3, 0, {3}},
        {0, 5, 1, {0, 2, 4}},
        {0, 3, -1, {0, 1, 2, 3}}, // a step below 1 counts as 1 instead of never ending
        {2, 0, -5, {2, 1, 0}},
        {2147483646, 2147483647, 0, {2147483646, 2147483647}}, // no overflow at the top
    };
    for (const auto& c : cases)
        EXPECT_EQ(ints(Utils::frames(c.from, c.to, c.skip)), c.want) << c.from << ".." << c.to << " skip " << c.skip;
    // A null skip takes the default of 0.
    EXPECT_EQ(ints(callStatic("frames", {1, 3, Dynamic()}).asArray()), (std::vector<int>{1, 2, 3}));
}

TEST_F(UtilsTest, Maps)
{
    auto m = fw::newStringMap();
    m->set("b", 2);
    m->set("a", "one");
    EXPECT_TRUE(Utils::mapContainsValue(m, 2.0));
    EXPECT_FALSE(Utils::mapContainsValue(m, "b"));
    EXPECT_EQ(Utils::mapCount(m), 2);
    auto keys = Utils::mapToList(m, "keys");
    ASSERT_EQ(keys->size(), 2u);
    // Keys keep the order of insertion: "b" was set first and stays ahead of "a".
    EXPECT_EQ((*keys)[0].toString(), "b");
    EXPECT_EQ((*keys)[1].toString(), "a");
    auto values = Utils::mapToList(m, "values");
    EXPECT_EQ((*values)[0].toInt(), 2);
    EXPECT_EQ((*values)[1].toString(), "one");

    // The copy has its own entries; adding "c" to it leaves the source at two.
    auto copy = Utils::copyMap(m);
    copy->set("c", 3);
    EXPECT_EQ(m->size(), 2u);
    EXPECT_EQ(copy->get("a").toString(), "one");

    // The same helpers accept a map with integer keys and hand the keys back as numbers.
    auto im = fw::newIntMap();
    im->set(7, "x");
    EXPECT_EQ(Utils::mapCount(im), 1);
    EXPECT_EQ((*Utils::mapToList(im, "keys"))[0].toInt(), 7);
    EXPECT_THROW(Utils::mapCount(Dynamic()), fw::ScriptError);
}

TEST_F(UtilsTest, DisplayContainers)
{
    // The tree is root with inner and empty, and leaf under inner. The local pointers keep the
    // sprites alive after removal, so they can still be inspected.
    auto root = std::make_shared<fw::Sprite>();
    auto inner = std::make_shared<fw::Sprite>();
    auto leaf = std::make_shared<fw::Sprite>();
    auto empty = std::make_shared<fw::Sprite>();
    inner->addChild(leaf);
    root->addChild(inner);
    root->addChild(empty);

    // Works down the tree and switches off mouse input only on containers that have children, so
    // root and inner change while leaf and empty do not.
    Utils::demouse(root);
    EXPECT_FALSE(root->mouseChildren);
    EXPECT_FALSE(root->mouseEnabled);
    EXPECT_FALSE(inner->mouseEnabled);
    EXPECT_TRUE(empty->mouseEnabled); // no children: left unchanged
    EXPECT_TRUE(leaf->mouseChildren);

    Utils::removeAllChildren(root);
    EXPECT_EQ(root->numChildren(), 0);
    // The removal is recursive: inner loses leaf as well, although inner itself was already
    // detached from root.
    EXPECT_EQ(inner->numChildren(), 0);
    EXPECT_THROW(Utils::removeAllChildren(nullptr), fw::ScriptError);
}

TEST_F(UtilsTest, TimeVolumeAndPan)
{
    int now = 1000;
    // The clock is replaced by a local variable in milliseconds, which makes the elapsed time
    // exact.
    auto old = fw::Clock::setSource([&] { return now; });
    Utils::set_time(0.25);
    now = 2500;
    // The time is 2.5 s and the stored mark 0.25 s, so 2.25 is returned. The call also moves the
    // mark to the current time, which the next line checks.
    EXPECT_DOUBLE_EQ(Utils::timeFlag(), 2.25);
    EXPECT_DOUBLE_EQ(Utils::_time, 2.5);
    // The source refers to the local variable now, so it has to be put back before this function
    // returns.
    fw::Clock::setSource(old);

    // The setters return the value after clamping, and the shared sound transform receives it too.
    // Pan is held between -1 and 1, and a NaN volume becomes 0.
    EXPECT_EQ(Utils::set_volume(-0.2), 0);
    EXPECT_EQ(Utils::_soundTransform->volume, 0);
    EXPECT_EQ(Utils::set_pan(3), 1);
    EXPECT_EQ(Utils::set_pan(-3), -1);
    EXPECT_EQ(Utils::_soundTransform->pan, -1);
    EXPECT_EQ(Utils::set_volume(std::nan("")), 0);

    // The properties by name.
    auto& reg = fw::Registry::get();
    const fw::ClassInfo* ci = reg.find("com.brisane.utils.Utils");
    ASSERT_TRUE(ci);
    // Setting the property by name has to reach the same state that get_volume reads. Pan still
    // holds the -1 set above.
    ci->findStatic("volume")->set(0.5);
    EXPECT_EQ(Utils::get_volume(), 0.5);
    EXPECT_EQ(reg.getStatic("com.brisane.utils.Utils", "pan").toFloat(), -1);
    EXPECT_TRUE(reg.getStatic("com.brisane.utils.Utils", "stage").isNull());
    EXPECT_EQ(reg.getStatic("com.brisane.utils.Utils", "rate").toFloat(), 1);
}

namespace {
// Gives each test its own save folder. The name joins a random number chosen once per process with
// a counter, so neither parallel runs nor successive tests share files.
class UtilsSaveTest : public testing::Test {
protected:
    void SetUp() override
    {
        static const unsigned run = std::random_device{}();
        static std::atomic<int> counter{0};
        dir = fs::temp_directory_path() / ("yorvane-utils-" + std::to_string(run) + "-" + std::to_string(counter++));
        // Clears anything an earlier run may have left under the same name.
        fs::remove_all(dir);
        fw::SharedObject::setStorageFolder(dir.string());
    }
    void TearDown() override
    {
        // Storage is pointed away from the folder before the folder is deleted.
        fw::SharedObject::setStorageFolder("");
        fs::remove_all(dir);
    }
    fs::path dir;
};
} // namespace

TEST_F(UtilsSaveTest, SaveMapThenLoadMap)
{
    auto m = fw::newStringMap();
    m->set("Coins", 12);
    m->set("Name", "Ada");
    // Reports are collected in order; checking them right after the calls shows that the callback
    // has run by the time saveMap and loadMap return.
    std::vector<bool> reports;
    auto record = [&](bool ok) { reports.push_back(ok); };
    Utils::saveMap(m, "slot1", record);
    EXPECT_TRUE(fs::exists(dir / "slot1.sol"));

    // Loading merges into the given map: the entry "Keep", which is not in the save, has to
    // survive.
    auto loaded = fw::newStringMap();
    loaded->set("Keep", true);
    Utils::loadMap(loaded, "slot1", record);
    EXPECT_EQ(reports, (std::vector<bool>{true, true}));
    EXPECT_EQ(loaded->get("Coins").toInt(), 12);
    EXPECT_EQ(loaded->get("Name").toString(), "Ada");
    EXPECT_TRUE(loaded->get("Keep").toBool());

    auto so = fw::SharedObject::getLocal("slot1");
    EXPECT_EQ(Utils::loadFromSharedObject(so, "Coins").toInt(), 12);
    EXPECT_TRUE(Utils::loadFromSharedObject(so, "Missing").isNull());
    // No flush follows, so a newly fetched object still has the 12 from disk, while the change to
    // 13 stays in so.
    Utils::saveToSharedObject(so, "Coins", 13);
    EXPECT_EQ(fw::SharedObject::getLocal("slot1")->data->fields.get("Coins").toInt(), 12); // memory only
}

TEST_F(UtilsSaveTest, FailedFlushIsTracedAndReported)
{
    auto so = fw::SharedObject::getLocal("slot2");
    // A function cannot be written to a save file, which makes the flush fail.
    Utils::saveToSharedObject(so, "f", fw::fn([](std::span<const Dynamic>) { return Dynamic(); }));
    {
        // This capture ends with its block, so its single line is not mixed with those of the
        // capture below.
        fw::TraceCapture cap;
        Utils::flushSharedObject(so); // no onComplete: only the trace
        ASSERT_EQ(cap.lines().size(), 1u);
        EXPECT_TRUE(cap.contains("Error: Failed to flush save file: ")) << cap.lines()[0];
    }
    fw::TraceCapture cap;
    std::vector<bool> reports;
    Utils::flushSharedObject(so, [&](bool ok) { reports.push_back(ok); });
    EXPECT_EQ(reports, std::vector<bool>{false});
    // A name that cannot be a file fails the same way.
    Utils::saveMap(fw::newStringMap(), "../escape", [&](bool ok) { reports.push_back(ok); });
    // The second false comes from the refused name: saveMap reports it through the callback
    // instead of throwing.
    EXPECT_EQ(reports, (std::vector<bool>{false, false}));
    EXPECT_TRUE(cap.contains("Error: Failed to flush save file: Refused save name"));
}
