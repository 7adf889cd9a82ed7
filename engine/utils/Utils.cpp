/*
 * Provides shared helpers for numbers, packed colours, geometry, collections, display trees, sound
 * and save files, and publishes them by name. Most work purely on their arguments; the time stamp,
 * volume, pan, sound transform and camera are state shared by the whole program. Geometry helpers
 * read x and y from a dynamic object, compute, and write both back through setXY. Saving runs from
 * saveMap through saveToSharedObject for each entry to a single flushSharedObject, and loadMap
 * copies the entries back. The class info at the end registers fixed-argument functions directly
 * and wraps those with optional arguments in lambdas.
 */
#include "engine/utils/Utils.h"

#include <cmath>
#include <exception>

#include "engine/models/Collision.h"
#include "framework/display/DisplayObjectContainer.h"
#include "framework/audio/SoundTransform.h"
#include "framework/display/Sprite.h"
#include "framework/rt/Trace.h"
#include "framework/system/Clock.h"
#include "framework/system/SharedObject.h"

namespace brisane {

double Utils::rate = 1;
double Utils::_time = 0;
double Utils::_volume = 1;
double Utils::_pan = 0;
// set_volume and set_pan write through this pointer without a null test, so it must always hold an
// object.
std::shared_ptr<fw::SoundTransform> Utils::_soundTransform = std::make_shared<fw::SoundTransform>();
// setCamera changes this object in place, so code holding the pointer sees the camera move until
// resetStatics replaces the object.
fw::AnonPtr Utils::camera = fw::newAnon({{"x", 0.0}, {"y", 0.0}});

namespace {

using Args = std::span<const fw::Dynamic>;

const fw::Dynamic& arg(Args a, size_t i) { return fw::detail::argAt(a, i); }
double num(Args a, size_t i) { return arg(a, i).toFloat(); }
// An optional number: omitted or null gives the default.
double opt(Args a, size_t i, double def) { return arg(a, i).isNull() ? def : arg(a, i).toFloat(); }
bool optBool(Args a, size_t i, bool def) { return arg(a, i).isNull() ? def : arg(a, i).toBool(); }

double getX(const fw::Dynamic& o) { return o.field("x").toFloat(); }
double getY(const fw::Dynamic& o) { return o.field("y").toFloat(); }
// Both coordinates arrive already computed, so a caller's y never depends on the x just written.
void setXY(const fw::Dynamic& o, double x, double y)
{
    o.setField("x", x);
    o.setField("y", y);
}

// Hands back the same pointer it tested, so the check can sit inside an expression such as
// checked(array)->clear().
template <class P> const P& checked(const P& p)
{
    if (!p) fw::throwNullObject();
    return p;
}

// A channel of a packed colour, 0 to 255.
int channel(int32_t color, int shift) { return int((uint32_t(color) >> shift) & 0xFFu); }

fw::AnonPtr newPoint() { return fw::newAnon({{"x", 0.0}, {"y", 0.0}}); }

// Statics that no operation writes; they exist so that game code reading
// them by name finds their start values.
struct Spare {
    const char* name;
    fw::Dynamic value;
};
// The table is built on the first call and then stays put, which lets staticClassInfo keep
// pointers to its rows.
Spare* spares()
{
    static Spare table[] = {{"width", 0},       {"height", 0},      {"elapsed", 0.0},  {"bounds", {}},
                            {"_updateTime", 0}, {"_renderTime", 0}, {"_gameTime", 0},  {"_flashTime", 0},
                            {"_seed", 0},       {"_getSeed", {}},   {"stage", {}},     {"_bitmap", fw::newStringMap()}};
    return table;
}
// Must equal the number of rows in spares(). staticClassInfo indexes up to it, so a larger value
// would read past the table and a smaller one would leave names unregistered.
constexpr size_t kSpareCount = 12;

// Scratch objects, made on first use.
fw::Dynamic scratch(const std::string& name)
{
    // These are shared, not created per request: two users of "point" hold the same object and
    // overwrite each other's values. "zero" is just as writable, so it stays at the origin only
    // while nobody changes it.
    static fw::AnonPtr point = newPoint(), point2 = newPoint(), zero = newPoint();
    static fw::AnonPtr rect = fw::newAnon({{"x", 0.0}, {"y", 0.0}, {"width", 0.0}, {"height", 0.0}});
    // Starts as the identity: scale 1 on both axes, no skew and no offset.
    static fw::AnonPtr matrix =
        fw::newAnon({{"a", 1.0}, {"b", 0.0}, {"c", 0.0}, {"d", 1.0}, {"tx", 0.0}, {"ty", 0.0}});
    if (name == "point") return point;
    if (name == "point2") return point2;
    if (name == "zero") return zero;
    if (name == "rect") return rect;
    if (name == "matrix") return matrix;
    // The sprite and the collision are made when first asked for, unlike the plain objects above,
    // which are made together on the first call for any name.
    if (name == "sprite") {
        static auto sprite = std::make_shared<fw::Sprite>();
        return sprite;
    }
    // Any name not matched above ends here, so a new scratch object needs its own branch before
    // this line.
    static auto collision = std::make_shared<Collision>();
    return collision;
}

} // namespace

// The sound transform and the camera are replaced by new objects, so pointers taken before the
// reset no longer follow later changes.
void Utils::resetStatics()
{
    rate = 1;
    _time = 0;
    _volume = 1;
    _pan = 0;
    _soundTransform = std::make_shared<fw::SoundTransform>();
    camera = newPoint();
}

// ---- numbers and colours ------------------------------------------------------

int Utils::sign(double x) { return x < 0 ? -1 : x > 0 ? 1 : 0; }

// min and max stop the move at the target: 8 towards 10 by 5 gives 10, and 10 towards 3 by 4 gives
// 6. amount must not be negative, or the value moves away from the target.
double Utils::approach(double value, double target, double amount)
{
    return value < target ? std::min(value + amount, target) : std::max(value - amount, target);
}

// t is not limited, so values outside 0 to 1 extrapolate: lerp(10, 20, 1.5) is 25.
double Utils::lerp(double a, double b, double t) { return a + t * (b - a); }

double Utils::clamp(double value, double a, double b)
{
    // Ordering the bounds here is what lets scaleClamp work with a falling output range. A value
    // that is not a number fails both tests below and comes back unchanged.
    if (b < a) std::swap(a, b);
    return value < a ? a : value > b ? b : value;
}

// Maps the first range onto the second without limits: 5 from 0..10 to 100..200 gives 150, and 15
// gives 250. min1 and max1 must differ, since their difference is the divisor.
double Utils::scale(double value, double min1, double max1, double min2, double max2)
{
    return min2 + (value - min1) * (max2 - min2) / (max1 - min1);
}

double Utils::scaleClamp(double value, double min1, double max1, double min2, double max2)
{
    // For 15 from 0..10 to 200..100, scale gives 50, and clamp, with its bounds reordered, gives
    // 100.
    return clamp(scale(value, min1, max1, min2, max2), min2, max2);
}

int32_t Utils::colorLerp(int32_t from, int32_t to, std::optional<double> t)
{
    // Not a number must be caught here because it would fail both comparisons below. Those two
    // returns give the exact end colours and leave t strictly between 0 and 1 for the loop.
    if (!t || std::isnan(*t)) return to;
    if (*t <= 0) return from;
    if (*t >= 1) return to;
    uint32_t out = 0;
    for (int shift : {24, 16, 8, 0}) {
        int f = channel(from, shift);
        // The cast truncates: halfway from 0 to 255 is 127.5 and becomes 127.
        int c = int(f + (channel(to, shift) - f) * *t); // stays within 0 to 255
        out |= uint32_t(c) << shift;
    }
    return int32_t(out);
}

int32_t Utils::getColorRGB(int r, int g, int b)
{
    // The channels are not masked, so each must be 0 to 255; a green of 256 would set the lowest
    // bit of red.
    return int32_t((uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b));
}

int Utils::getRed(int32_t color) { return channel(color, 16); }
int Utils::getGreen(int32_t color) { return channel(color, 8); }
int Utils::getBlue(int32_t color) { return channel(color, 0); }
bool Utils::toBoolean(const std::string& text) { return text == "true"; }

// ---- geometry ------------------------------------------------------------------

double Utils::angle(double x1, double y1, double x2, double y2)
{
    // atan2 returns -180 to 180 once in degrees, and the negative half is moved up a full turn:
    // from (0, 0) to (0, -1) is -90 and becomes 270. Coincident points give 0.
    double a = std::atan2(y2 - y1, x2 - x1) * DEG;
    return a < 0 ? a + 360 : a;
}

double Utils::distance(double x1, double y1, double x2, double y2)
{
    return std::sqrt(distanceSquared(x1, y1, x2, y2));
}

double Utils::distanceSquared(double x1, double y1, double x2, double y2)
{
    return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
}

double Utils::distanceRects(double x1, double y1, double w1, double h1, double x2, double y2, double w2, double h2)
{
    // The comparisons are strict, so rectangles that merely touch do not overlap; they fall to the
    // cases below, where the gap comes out as 0. Widths and heights are taken to be zero or more.
    bool overlapX = x1 < x2 + w2 && x2 < x1 + w1;
    bool overlapY = y1 < y2 + h2 && y2 < y1 + h1;
    if (overlapX && overlapY) return 0;
    // Sharing a stretch of x leaves the vertical gap as the distance. The rectangle with the
    // larger y lies further along, so its start minus the other's end is the gap: y 13 against y 0
    // with height 10 gives 3.
    if (overlapX) return y1 > y2 ? y1 - (y2 + h2) : y2 - (y1 + h1);
    if (overlapY) return x1 > x2 ? x1 - (x2 + w2) : x2 - (x1 + w1);
    // Apart on both axes: between the nearest corners.
    double cx1 = x1 > x2 ? x1 : x1 + w1, cx2 = x1 > x2 ? x2 + w2 : x2;
    double cy1 = y1 > y2 ? y1 : y1 + h1, cy2 = y1 > y2 ? y2 + h2 : y2;
    // With 10 by 10 rectangles at (0, 0) and (13, 14), the nearest corners are (10, 10) and (13,
    // 14), so the distance is 5.
    return distance(cx1, cy1, cx2, cy2);
}

double Utils::distanceRectPoint(double px, double py, double rx, double ry, double rw, double rh)
{
    // Edges count as inside, so a point on the border has distance 0.
    bool inX = px >= rx && px <= rx + rw;
    bool inY = py >= ry && py <= ry + rh;
    if (inX && inY) return 0;
    // The point is already known to be outside the y range, so a py greater than ry must lie past
    // the far edge.
    if (inX) return py > ry ? py - (ry + rh) : ry - py;
    if (inY) return px > rx ? px - (rx + rw) : rx - px;
    return distance(px, py, px > rx ? rx + rw : rx, py > ry ? ry + rh : ry);
}

// Places the object at the given distance and direction from (x, y), whatever its position was:
// angle 90, length 5 from (10, 20) gives (10, 25), up to rounding.
void Utils::angleXY(const fw::Dynamic& object, double angle, double length, double x, double y)
{
    setXY(object, std::cos(angle * RAD) * length + x, std::sin(angle * RAD) * length + y);
}

// Keeps the distance to the anchor and changes the direction. With relative set, angle is added to
// the current direction; otherwise it is the new direction. For an object at (0, 10) around (0,
// 0), an angle of 90 gives (-10, 0) when relative and leaves it at (0, 10) when not.
void Utils::rotateAround(const fw::Dynamic& object, const fw::Dynamic& anchor, double angle, bool relative)
{
    double ax = getX(anchor), ay = getY(anchor), ox = getX(object), oy = getY(object);
    // The parameter hides the function of the same name, hence the qualified call.
    if (relative) angle += Utils::angle(ax, ay, ox, oy);
    double d = distance(ax, ay, ox, oy);
    setXY(object, ax + std::cos(angle * RAD) * d, ay + std::sin(angle * RAD) * d);
}

// Acts like a rope: an object further away than distance is pulled back along its line to the
// anchor, and a nearer one stays. With the anchor at (0, 0) and distance 5, (6, 8) becomes (3, 4).
void Utils::anchorTo(const fw::Dynamic& object, const fw::Dynamic& anchor, double distance)
{
    double ax = getX(anchor), ay = getY(anchor);
    double dx = getX(object) - ax, dy = getY(object) - ay;
    double len = std::sqrt(dx * dx + dy * dy);
    // For a distance of zero or more, this also catches a length of zero, which would otherwise be
    // a divisor below.
    if (len <= distance) return;
    setXY(object, ax + dx * distance / len, ay + dy * distance / len);
}

void Utils::stepTowards(const fw::Dynamic& object, double x, double y, double distance)
{
    double ox = getX(object), oy = getY(object);
    double dx = x - ox, dy = y - oy;
    double len = std::sqrt(dx * dx + dy * dy);
    // The last step lands exactly on the target instead of passing it. From (0, 0) to (6, 8) in
    // steps of 5, the first call gives (3, 4) and the second arrives.
    if (len <= distance)
        setXY(object, x, y);
    else
        setXY(object, ox + dx * distance / len, oy + dy * distance / len);
}

void Utils::clampInRect(const fw::Dynamic& object, double x, double y, double width, double height, double padding)
{
    // When the padding exceeds half the size, the bounds cross and clamp swaps them: x 0, width 10
    // and padding 6 keep the object between 4 and 6.
    setXY(object, clamp(getX(object), x + padding, x + width - padding),
          clamp(getY(object), y + padding, y + height - padding));
}

void Utils::setCamera(double x, double y)
{
    camera->fields.set("x", x);
    camera->fields.set("y", y);
}

void Utils::resetCamera() { setCamera(0, 0); }

// ---- arrays and maps -------------------------------------------------------------

int Utils::indexOf(const fw::ArrayPtr& array, const fw::Dynamic& value) { return fw::indexOf(*checked(array), value); }

bool Utils::contains(const fw::Dynamic& list, const fw::Dynamic& value)
{
    if (!list.isArray()) return false;
    const fw::Array& a = *list.asArray();
    for (size_t i = a.size(); i-- > 0;)
        if (a[i].sameAs(value)) return true;
    return false;
}

void Utils::removeValueFromArray(const fw::ArrayPtr& array, const fw::Dynamic& value)
{
    auto& a = *checked(array);
    // Going backwards means an erase shifts only elements already visited, so neighbouring
    // duplicates are all removed.
    for (size_t i = a.size(); i-- > 0;)
        if (a[i].sameAs(value)) a.erase(a.begin() + std::ptrdiff_t(i));
}

void Utils::clear(const fw::ArrayPtr& array) { checked(array)->clear(); }

fw::Dynamic Utils::next(const fw::ArrayPtr& array, const fw::Dynamic& value, bool wrap)
{
    const auto& a = *checked(array);
    int n = int(a.size());
    if (n == 0) return {};
    int i = fw::indexOf(a, value);
    // For [A, B, C], the element after C is A with wrap and C itself without it.
    return a[size_t(wrap ? (i + 1) % n : std::min(i + 1, n - 1))];
}

fw::Dynamic Utils::prev(const fw::ArrayPtr& array, const fw::Dynamic& value, bool wrap)
{
    const auto& a = *checked(array);
    int n = int(a.size());
    if (n == 0) return {};
    int i = fw::indexOf(a, value);
    // n is added before the remainder because % keeps a negative sign in C++: from index 0 of 3,
    // (0 + 3 - 1) % 3 gives 2, the last element. Without wrap, the first element is its own
    // predecessor.
    return a[size_t(wrap ? (i + n - 1) % n : std::max(i - 1, 0))];
}

// Toggles between a and b; a value equal to neither gives a.
fw::Dynamic Utils::swap(const fw::Dynamic& value, const fw::Dynamic& a, const fw::Dynamic& b)
{
    return value.sameAs(a) ? b : a;
}

// skip is the number of values left out between two entries: frames(0, 6, 1) gives 0, 2, 4, 6 and
// frames(5, 1, 1) counts down 5, 3, 1. The end appears only if a step lands on it, and equal ends
// give a single entry.
fw::ArrayPtr Utils::frames(int from, int to, int skip)
{
    // A step below 1 would never reach the end; it counts as 1.
    int64_t step = std::max<int64_t>(int64_t(skip) + 1, 1);
    // The loop counters are 64 bits wide, so stepping past an end near the int limits cannot
    // overflow and the loops finish.
    auto out = fw::newArray();
    if (from < to)
        for (int64_t v = from; v <= to; v += step) out->push_back(int32_t(v));
    else
        for (int64_t v = from; v >= to; v -= step) out->push_back(int32_t(v));
    return out;
}

bool Utils::mapContainsValue(const fw::StringMapPtr& map, const fw::Dynamic& value)
{
    for (const auto& e : checked(map)->entries())
        if (e.second.sameAs(value)) return true;
    return false;
}

int Utils::mapCount(const fw::Dynamic& map)
{
    switch (map.kind()) {
    // Relies on throwNullObject not returning; otherwise control would run on into the integer-map
    // case.
    case fw::Kind::Null: fw::throwNullObject();
    case fw::Kind::IntMap: return int(map.asIntMap()->entries().size());
    case fw::Kind::ObjectMap: return int(map.asObjectMap()->entries().size());
    default: return int(map.asStringMap()->entries().size());
    }
}

fw::ArrayPtr Utils::mapToList(const fw::Dynamic& map, const std::string& what)
{
    // Exactly "keys" selects the keys; any other text gives the values.
    bool keys = what == "keys";
    auto out = fw::newArray();
    if (map.isNull()) fw::throwNullObject();
    if (map.kind() == fw::Kind::IntMap) {
        for (const auto& [k, v] : map.asIntMap()->entries()) out->push_back(keys ? fw::Dynamic(k) : v);
    } else {
        for (const auto& [k, v] : map.asStringMap()->entries()) out->push_back(keys ? fw::Dynamic(k) : v);
    }
    return out;
}

// Adding or removing keys in the result leaves the source map as it was.
fw::StringMapPtr Utils::copyMap(const fw::StringMapPtr& map)
{
    auto out = fw::newStringMap();
    for (const auto& [k, v] : checked(map)->entries()) out->set(k, v);
    return out;
}

// ---- display objects ---------------------------------------------------------------

void Utils::removeAllChildren(fw::Ref<fw::DisplayObjectContainer> c)
{
    while (c->numChildren() > 0) {
        // Nested containers are emptied depth first, so the whole tree is taken apart and not just
        // its top level.
        if (auto* inner = c->getChildAt(0)->asContainer()) removeAllChildren(inner);
        // The count is read again so that index 0 is still valid if emptying the child has also
        // changed this container.
        if (c->numChildren() > 0) c->removeChildAt(0);
    }
}

void Utils::demouse(fw::Ref<fw::DisplayObjectContainer> c)
{
    // An empty container keeps its mouse settings, and this applies to nested ones too because the
    // recursion passes through the same test.
    if (c->numChildren() == 0) return;
    c->mouseChildren = false;
    c->mouseEnabled = false;
    for (const auto& child : c->children())
        if (auto* inner = child->asContainer()) demouse(inner);
}

// ---- time and sound -------------------------------------------------------------------

double Utils::timeFlag()
{
    // The timer counts milliseconds. With the stamp at its start value of 0, the first call
    // returns the whole timer reading; after set_time(t) it returns the time since t.
    double now = fw::getTimer() / 1000.0;
    double elapsed = now - _time;
    _time = now;
    return elapsed;
}

double Utils::set_time(double t) { return _time = t; }

double Utils::set_volume(double v)
{
    if (!(v >= 0)) v = 0; // negative (or not a number) is silence
    // The transform is written only when the value changes, so a write made straight to _volume
    // does not reach it. There is no upper limit.
    if (v != _volume) {
        _volume = v;
        _soundTransform->volume = v;
    }
    return _volume;
}

double Utils::set_pan(double p)
{
    // The test for not a number comes first because clamp would return it unchanged. Other values
    // are limited, so -3 becomes -1.
    p = std::isnan(p) ? 0 : clamp(p, -1, 1);
    if (p != _pan) {
        _pan = p;
        _soundTransform->pan = p;
    }
    return _pan;
}

// ---- save files ----------------------------------------------------------------------------

void Utils::saveToSharedObject(const std::shared_ptr<fw::SharedObject>& so, const std::string& key,
                               const fw::Dynamic& value)
{
    // Held as a reference so that a newly made data object is stored in the shared object itself.
    // The entry is only set here; flushing is a separate step.
    auto& data = checked(so)->data;
    if (!data) data = fw::newAnon();
    data->fields.set(key, value);
}

fw::Dynamic Utils::loadFromSharedObject(const std::shared_ptr<fw::SharedObject>& so, const std::string& key)
{
    const auto& data = checked(so)->data;
    // A store without data gives null, and reading does not create the data object.
    return data ? data->fields.get(key) : fw::Dynamic();
}

void Utils::flushSharedObject(const std::shared_ptr<fw::SharedObject>& so, const fw::Callable& onComplete)
{
    // Tested outside the try block, so a null store throws to the caller instead of being reported
    // as a failed flush.
    checked(so);
    std::string error;
    bool ok = true;
    try {
        so->flush();
    } catch (const std::exception& e) {
        ok = false;
        error = e.what();
    }
    if (!ok) fw::trace(fw::Pos{"Utils", 451}, "Error: Failed to flush save file: " + error);
    // Called after the try block, so an exception thrown by the callback reaches the caller and is
    // not mistaken for a flush failure.
    if (!onComplete.value.isNull()) onComplete.value(ok);
}

// Merges into the store: keys already saved but absent from the map stay there. The single flush
// follows the last entry, so onComplete is called once for the whole map.
void Utils::saveMap(const fw::StringMapPtr& map, const std::string& fileName, const fw::Callable& onComplete)
{
    checked(map);
    auto so = fw::SharedObject::getLocal(fileName);
    for (const auto& [k, v] : map->entries()) saveToSharedObject(so, k, v);
    flushSharedObject(so, onComplete);
}

// Merges into the map the caller passed: stored keys overwrite entries of the same name and other
// entries remain. onComplete receives true even when the store held no data.
void Utils::loadMap(const fw::StringMapPtr& map, const std::string& fileName, const fw::Callable& onComplete)
{
    checked(map);
    auto so = fw::SharedObject::getLocal(fileName);
    if (so->data)
        for (const auto& [k, v] : so->data->fields.entries()) map->set(k, v);
    if (!onComplete.value.isNull()) onComplete.value(true);
}

// ---- by name ----------------------------------------------------------------------------------

const fw::ClassInfo& Utils::staticClassInfo()
{
    // The lambda runs once, on the first call, and finishes adding the hand-written entries before
    // the info is stored and returned.
    static const fw::ClassInfo info = [] {
        fw::ClassInfo ci =
            fw::ClassBuilder<Utils>("com.brisane.utils.Utils", &fw::Object::staticClassInfo())
                .staticConst("INTEGER_MAX", INTEGER_MAX)
                .staticConst("NUMBER_MAX_VALUE", NUMBER_MAX_VALUE)
                .staticConst("blackColor", blackColor)
                .staticConst("DEG", DEG)
                .staticConst("RAD", RAD)
                .staticField("rate", &rate)
                .staticField("_time", &_time)
                .staticField("_volume", &_volume)
                .staticField("_pan", &_pan)
                .staticMethod("sign", &Utils::sign)
                .staticMethod("approach", &Utils::approach)
                .staticMethod("clamp", &Utils::clamp)
                .staticMethod("scale", &Utils::scale)
                .staticMethod("scaleClamp", &Utils::scaleClamp)
                .staticMethod("getColorRGB", &Utils::getColorRGB)
                .staticMethod("getRed", &Utils::getRed)
                .staticMethod("getGreen", &Utils::getGreen)
                .staticMethod("getBlue", &Utils::getBlue)
                .staticMethod("toBoolean", &Utils::toBoolean)
                .staticMethod("angle", &Utils::angle)
                .staticMethod("distance", &Utils::distance)
                .staticMethod("distanceSquared", &Utils::distanceSquared)
                .staticMethod("distanceRects", &Utils::distanceRects)
                .staticMethod("distanceRectPoint", &Utils::distanceRectPoint)
                .staticMethod("setCamera", &Utils::setCamera)
                .staticMethod("resetCamera", &Utils::resetCamera)
                .staticMethod("indexOf", &Utils::indexOf)
                .staticMethod("contains", &Utils::contains)
                .staticMethod("removeValueFromArray", &Utils::removeValueFromArray)
                .staticMethod("clear", &Utils::clear)
                .staticMethod("swap", &Utils::swap)
                .staticMethod("mapContainsValue", &Utils::mapContainsValue)
                .staticMethod("mapCount", &Utils::mapCount)
                .staticMethod("mapToList", &Utils::mapToList)
                .staticMethod("copyMap", &Utils::copyMap)
                .staticMethod("timeFlag", &Utils::timeFlag)
                .staticMethod("set_time", &Utils::set_time)
                .staticMethod("get_volume", &Utils::get_volume)
                .staticMethod("get_pan", &Utils::get_pan)
                .staticMethod("set_volume", &Utils::set_volume)
                .staticMethod("set_pan", &Utils::set_pan)
                .staticMethod("removeAllChildren", &Utils::removeAllChildren)
                .staticMethod("demouse", &Utils::demouse)
                .staticMethod("saveToSharedObject", &Utils::saveToSharedObject)
                .staticMethod("loadFromSharedObject", &Utils::loadFromSharedObject)
                .build();
        // Adds a function that receives its raw arguments. arity counts the optional ones too, and
        // the body decides what an omitted one means.
        auto method = [&ci](const std::string& name, int arity, std::function<fw::Dynamic(Args)> f) {
            fw::StaticInfo s;
            s.call = std::move(f);
            s.arity = arity;
            ci.addStatic(name, std::move(s));
        };
        // Adds a property from a getter and an optional setter; the camera, the sound transform
        // and the scratch objects are registered without one.
        auto value = [&ci](const std::string& name, std::function<fw::Dynamic()> get,
                           std::function<void(const fw::Dynamic&)> set = {}) {
            fw::StaticInfo s;
            s.get = std::move(get);
            s.set = std::move(set);
            ci.addStatic(name, std::move(s));
        };
        // Operations with optional arguments: omitted or null takes the default.
        method("lerp", 3, [](Args a) -> fw::Dynamic { return lerp(num(a, 0), num(a, 1), opt(a, 2, 1)); });
        // An omitted t stays empty instead of taking a number, since colorLerp itself answers that
        // case with the target colour.
        method("colorLerp", 3, [](Args a) -> fw::Dynamic {
            std::optional<double> t;
            if (!arg(a, 2).isNull()) t = num(a, 2);
            return colorLerp(arg(a, 0).toInt(), arg(a, 1).toInt(), t);
        });
        // The defaults in these wrappers repeat the default arguments in Utils.h, because a call
        // by name does not see those; change both together.
        method("angleXY", 5, [](Args a) -> fw::Dynamic {
            angleXY(arg(a, 0), num(a, 1), opt(a, 2, 1), opt(a, 3, 0), opt(a, 4, 0));
            return {};
        });
        method("rotateAround", 4, [](Args a) -> fw::Dynamic {
            rotateAround(arg(a, 0), arg(a, 1), opt(a, 2, 0), optBool(a, 3, true));
            return {};
        });
        method("anchorTo", 3, [](Args a) -> fw::Dynamic {
            anchorTo(arg(a, 0), arg(a, 1), opt(a, 2, 0));
            return {};
        });
        method("stepTowards", 4, [](Args a) -> fw::Dynamic {
            stepTowards(arg(a, 0), num(a, 1), num(a, 2), opt(a, 3, 1));
            return {};
        });
        method("clampInRect", 6, [](Args a) -> fw::Dynamic {
            clampInRect(arg(a, 0), num(a, 1), num(a, 2), num(a, 3), num(a, 4), opt(a, 5, 0));
            return {};
        });
        method("next", 3, [](Args a) -> fw::Dynamic {
            return next(fw::Conv<fw::ArrayPtr>::from(arg(a, 0)), arg(a, 1), optBool(a, 2, true));
        });
        method("prev", 3, [](Args a) -> fw::Dynamic {
            return prev(fw::Conv<fw::ArrayPtr>::from(arg(a, 0)), arg(a, 1), optBool(a, 2, true));
        });
        method("frames", 3, [](Args a) -> fw::Dynamic {
            return frames(arg(a, 0).toInt(), arg(a, 1).toInt(), arg(a, 2).toInt());
        });
        method("flushSharedObject", 2, [](Args a) -> fw::Dynamic {
            flushSharedObject(arg(a, 0).as<fw::SharedObject>(), fw::Callable(arg(a, 1)));
            return {};
        });
        method("saveMap", 3, [](Args a) -> fw::Dynamic {
            saveMap(fw::Conv<fw::StringMapPtr>::from(arg(a, 0)), arg(a, 1).toString(), fw::Callable(arg(a, 2)));
            return {};
        });
        method("loadMap", 3, [](Args a) -> fw::Dynamic {
            loadMap(fw::Conv<fw::StringMapPtr>::from(arg(a, 0)), arg(a, 1).toString(), fw::Callable(arg(a, 2)));
            return {};
        });
        // Properties and objects.
        value("volume", [] { return fw::Dynamic(_volume); }, [](const fw::Dynamic& v) { set_volume(v.toFloat()); });
        // Writes by name go through set_pan, so they are limited to -1 to 1 and reach the sound
        // transform, whereas the plain field _pan does neither.
        value("pan", [] { return fw::Dynamic(_pan); }, [](const fw::Dynamic& v) { set_pan(v.toFloat()); });
        value("camera", [] { return fw::Dynamic(camera); });
        value("_soundTransform", [] { return fw::Dynamic(_soundTransform); });
        // Each getter keeps its own copy of the name and looks the object up when read, so
        // registering these creates none of them.
        for (const char* name : {"point", "point2", "zero", "rect", "matrix", "sprite", "collision"})
            value(name, [n = std::string(name)] { return scratch(n); });
        for (size_t i = 0; i < kSpareCount; ++i) {
            // The lambdas copy the pointer, not the row, so reads and writes by name share one
            // slot that outlives this loop.
            Spare* s = &spares()[i];
            value(s->name, [s] { return s->value; }, [s](const fw::Dynamic& v) { s->value = v; });
        }
        return ci;
    }();
    return info;
}

} // namespace brisane
