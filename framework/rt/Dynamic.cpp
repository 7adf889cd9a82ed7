/*
 * Implements a value whose type is known only at run time, with the conversions, comparison and
 * member access around it. The strict accessors, named as..., throw ScriptError when the kind does
 * not fit, while the conversions, named to..., accept every kind and fall back to a default.
 * Conversions from and to text go through parseInt, parseFloat and formatFloat, and indexOf
 * searches with the equality of sameAs. Arrays, maps, objects and functions are held by pointer,
 * and identity gives the address that tells them apart.
 */
#include "framework/rt/Dynamic.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace fw {

// The kind's number indexes the table, so its order must follow the Kind enum.
const char* kindName(Kind k)
{
    static const char* names[] = {"Null",   "Bool",   "Int", "Float",  "String",  "Array",
                                  "StringMap", "IntMap", "ObjectMap", "Anon", "Object", "Function"};
    return names[size_t(k)];
}

// A null pointer is not stored, so code that has found a pointer kind, such as toString or field,
// dereferences it without a test.
Dynamic::Dynamic(ArrayPtr a) { if (a) v_ = std::move(a); }
Dynamic::Dynamic(StringMapPtr m) { if (m) v_ = std::move(m); }
Dynamic::Dynamic(IntMapPtr m) { if (m) v_ = std::move(m); }
Dynamic::Dynamic(ObjectMapPtr m) { if (m) v_ = std::move(m); }
Dynamic::Dynamic(AnonPtr a) { if (a) v_ = std::move(a); }
Dynamic::Dynamic(FunctionPtr f) { if (f) v_ = std::move(f); }
Dynamic::Dynamic(ObjectPtr o) { if (o) v_ = std::move(o); }

void Dynamic::badCast() const { throw ScriptError("Invalid Cast"); }

bool Dynamic::asBool() const
{
    if (!isBool()) badCast();
    return std::get<bool>(v_);
}

// A Float passes only when it is whole and fits: 3.0 gives 3, while 3.5 and 3e9 throw. NaN fails
// the floor test and infinities fail the range test.
int32_t Dynamic::asInt() const
{
    if (isInt()) return std::get<int32_t>(v_);
    if (isFloat()) {
        double d = std::get<double>(v_);
        if (d == std::floor(d) && d >= -2147483648.0 && d <= 2147483647.0) return int32_t(d);
    }
    badCast();
}

double Dynamic::asFloat() const
{
    if (isFloat()) return std::get<double>(v_);
    if (isInt()) return std::get<int32_t>(v_);
    badCast();
}

// Each accessor returns a reference into v_, valid while this Dynamic lives and keeps its value;
// nothing is converted.
#define FW_STRICT(Type, Name, K)                                                                         \
    const Type& Dynamic::Name() const                                                                    \
    {                                                                                                    \
        if (kind() != K) badCast();                                                                      \
        return std::get<Type>(v_);                                                                       \
    }
FW_STRICT(std::string, asString, Kind::String)
FW_STRICT(ArrayPtr, asArray, Kind::Array)
FW_STRICT(StringMapPtr, asStringMap, Kind::StringMap)
FW_STRICT(IntMapPtr, asIntMap, Kind::IntMap)
FW_STRICT(ObjectMapPtr, asObjectMap, Kind::ObjectMap)
FW_STRICT(AnonPtr, asAnon, Kind::Anon)
FW_STRICT(FunctionPtr, asFunction, Kind::Function)
FW_STRICT(ObjectPtr, asObject, Kind::Object)
#undef FW_STRICT

bool Dynamic::toBool() const
{
    switch (kind()) {
    case Kind::Null: return false;
    case Kind::Bool: return std::get<bool>(v_);
    case Kind::Int: return std::get<int32_t>(v_) != 0;
    case Kind::Float: return std::get<double>(v_) != 0.0;
    // Of the strings, just the exact text "true" counts as true, so "1" and "TRUE" are false;
    // arrays, maps and objects are true even when empty.
    case Kind::String: return std::get<std::string>(v_) == "true";
    default: return true;
    }
}

// Casting an out-of-range double to int32_t is undefined in C++, so such values are clamped first:
// 3e9 gives 2147483647, -3.7 gives -3 and NaN gives 0.
int32_t truncateToInt(double d)
{
    if (std::isnan(d)) return 0;
    if (d >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (d <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return int32_t(d); // truncates toward zero
}

int32_t Dynamic::toInt() const
{
    switch (kind()) {
    case Kind::Bool: return std::get<bool>(v_) ? 1 : 0;
    case Kind::Int: return std::get<int32_t>(v_);
    case Kind::Float: return truncateToInt(std::get<double>(v_));
    case Kind::String: return parseInt(std::get<std::string>(v_));
    default: return 0;
    }
}

double Dynamic::toFloat() const
{
    switch (kind()) {
    case Kind::Bool: return std::get<bool>(v_) ? 1.0 : 0.0;
    case Kind::Int: return std::get<int32_t>(v_);
    case Kind::Float: return std::get<double>(v_);
    case Kind::String: {
        bool ok = false;
        double d = parseFloat(std::get<std::string>(v_), &ok);
        return ok ? d : 0.0;
    }
    default: return 0.0;
    }
}

std::string formatFloat(double d)
{
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    // Whole numbers below 1e15 fit long long exactly and print without a point or exponent: 3.0
    // gives 3. The cast would lose the sign of negative zero, so that case is handled apart.
    if (d == std::floor(d) && std::fabs(d) < 1e15) {
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, (long long)d);
        if (d == 0 && std::signbit(d)) return "-0";
        return std::string(buf, r.ptr);
    }
    // Without a format argument to_chars writes the shortest text that reads back as the same
    // double, such as 0.1.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, r.ptr);
}

// Containers convert their elements by calling this again: an array of 1, 2.0 and "a" gives
// [1,2,a], a string map gives {k => 1} and an anonymous object { x : 1 }.
std::string Dynamic::toString() const
{
    switch (kind()) {
    case Kind::Null: return "null";
    case Kind::Bool: return std::get<bool>(v_) ? "true" : "false";
    case Kind::Int: return std::to_string(std::get<int32_t>(v_));
    case Kind::Float: return formatFloat(std::get<double>(v_));
    case Kind::String: return std::get<std::string>(v_);
    case Kind::Array: {
        std::string s = "[";
        bool first = true;
        for (auto& e : *std::get<ArrayPtr>(v_)) {
            if (!first) s += ',';
            first = false;
            s += e.toString();
        }
        return s + "]";
    }
    case Kind::StringMap: {
        std::string s = "{";
        bool first = true;
        for (auto& [k, v] : std::get<StringMapPtr>(v_)->entries()) {
            if (!first) s += ", ";
            first = false;
            s += k + " => " + v.toString();
        }
        return s + "}";
    }
    case Kind::IntMap: {
        std::string s = "{";
        bool first = true;
        for (auto& [k, v] : std::get<IntMapPtr>(v_)->entries()) {
            if (!first) s += ", ";
            first = false;
            s += std::to_string(k) + " => " + v.toString();
        }
        return s + "}";
    }
    case Kind::ObjectMap: return "{...}";
    case Kind::Anon: {
        std::string s = "{ ";
        bool first = true;
        for (auto& [k, v] : std::get<AnonPtr>(v_)->fields.entries()) {
            if (!first) s += ", ";
            first = false;
            s += k + " : " + v.toString();
        }
        return s + " }";
    }
    case Kind::Object: {
        // An object that declares toString gives its own text, as the run
        // time's string conversion does; any other gives its class name.
        const ObjectPtr& o = std::get<ObjectPtr>(v_);
        // Only a toString without parameters is called; if it returns something other than a
        // string, the class name is used.
        if (const MethodInfo* m = o->classInfo().findMethod("toString"); m && m->arity == 0) {
            Dynamic text = m->call(*o, {});
            if (text.isString()) return text.asString();
        }
        return o->classInfo().name();
    }
    case Kind::Function: return "<function>";
    }
    return "null";
}

const void* Dynamic::identity() const
{
    switch (kind()) {
    case Kind::Array: return std::get<ArrayPtr>(v_).get();
    case Kind::StringMap: return std::get<StringMapPtr>(v_).get();
    case Kind::IntMap: return std::get<IntMapPtr>(v_).get();
    case Kind::ObjectMap: return std::get<ObjectMapPtr>(v_).get();
    case Kind::Anon: return std::get<AnonPtr>(v_).get();
    case Kind::Object: return std::get<ObjectPtr>(v_).get();
    case Kind::Function: return std::get<FunctionPtr>(v_).get();
    default: return nullptr;
    }
}

// Int and Float compare by value, so 1 is the same as 1.0, and NaN is not the same as itself.
// Otherwise the kinds must match, so true is not the same as 1. Strings compare by content,
// containers and objects by address.
bool Dynamic::sameAs(const Dynamic& o) const
{
    if (isNumber() && o.isNumber()) {
        if (isInt() && o.isInt()) return std::get<int32_t>(v_) == std::get<int32_t>(o.v_);
        return asFloat() == o.asFloat();
    }
    if (kind() != o.kind()) return false;
    switch (kind()) {
    case Kind::Null: return true;
    case Kind::Bool: return std::get<bool>(v_) == std::get<bool>(o.v_);
    case Kind::String: return std::get<std::string>(v_) == std::get<std::string>(o.v_);
    case Kind::Function: {
        auto& a = std::get<FunctionPtr>(v_);
        auto& b = std::get<FunctionPtr>(o.v_);
        if (a == b) return true;
        // Two separately made functions are the same when they share a key that is not null and
        // the same bound address, both given to makeFunction.
        return a->key && a->key == b->key && a->bound == b->bound;
    }
    default: return identity() == o.identity();
    }
}

Dynamic Dynamic::call(std::span<const Dynamic> args) const
{
    if (isNull()) throw ScriptError("Null Function Pointer");
    if (!isFunction()) throw ScriptError("Invalid call");
    auto& f = std::get<FunctionPtr>(v_);
    return f->fn(args);
}

// Unknown names on arrays and strings, and any name on kinds without fields, give an empty value,
// while Null throws. A string's length counts bytes.
Dynamic Dynamic::field(std::string_view name) const
{
    switch (kind()) {
    case Kind::Object: return getField(std::get<ObjectPtr>(v_), name);
    case Kind::Anon: return std::get<AnonPtr>(v_)->fields.get(std::string(name));
    case Kind::Null: throw ScriptError("Null Object Reference");
    case Kind::Array:
        if (name == "length") return int32_t(std::get<ArrayPtr>(v_)->size());
        return {};
    case Kind::String:
        if (name == "length") return int32_t(std::get<std::string>(v_).size());
        return {};
    default: return {};
    }
}

// This is const because it changes what the held pointer leads to, not the pointer. The fw::
// prefix reaches the free function that this member's name hides.
void Dynamic::setField(std::string_view name, const Dynamic& value) const
{
    switch (kind()) {
    case Kind::Object: fw::setField(std::get<ObjectPtr>(v_), name, value); return;
    case Kind::Anon: std::get<AnonPtr>(v_)->fields.set(std::string(name), value); return;
    case Kind::Null: throw ScriptError("Null Object Reference");
    default: throw ScriptError("Invalid field:" + std::string(name));
    }
}

FunctionPtr makeFunction(Function::Fn f, const void* key, const void* bound)
{
    auto p = std::make_shared<Function>();
    p->fn = std::move(f);
    p->key = key;
    p->bound = bound;
    return p;
}

ArrayPtr newArray(std::initializer_list<Dynamic> items) { return std::make_shared<Array>(items); }
StringMapPtr newStringMap() { return std::make_shared<StringMap>(); }
IntMapPtr newIntMap() { return std::make_shared<IntMap>(); }
ObjectMapPtr newObjectMap() { return std::make_shared<ObjectMap>(); }
AnonPtr newAnon(std::initializer_list<std::pair<std::string, Dynamic>> fields)
{
    auto a = std::make_shared<Anon>();
    for (auto& [k, v] : fields) a->fields.set(k, v);
    return a;
}

static std::string_view trimLeft(std::string_view s)
{
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    return s.substr(i);
}

// Reads an optional sign, an optional 0x and the digits that follow, ignoring the rest: "12px"
// gives 12 and "-0x1F" gives -31. Without a digit it returns 0 and sets ok, if given, to false.
int32_t parseInt(std::string_view s, bool* ok)
{
    s = trimLeft(s);
    bool neg = false;
    size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        neg = s[i] == '-';
        ++i;
    }
    int base = 10;
    if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    long long v = 0;
    size_t start = i;
    for (; i < s.size(); ++i) {
        int d;
        char c = s[i];
        if (c >= '0' && c <= '9') d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else break;
        v = v * base + d;
        if (v > (1LL << 32)) v = (1LL << 32);
    }
    if (ok) *ok = i > start;
    if (i == start) return 0;
    // Going through uint32_t keeps the low 32 bits, so "0xFF000000" becomes -16777216.
    return int32_t(uint32_t(neg ? -v : v));
}

double parseFloat(std::string_view s, bool* ok)
{
    s = trimLeft(s);
    // strtod needs a terminating zero, which a string_view need not have, hence the copy.
    std::string tmp(s);
    char* end = nullptr;
    double d = std::strtod(tmp.c_str(), &end);
    bool good = end != tmp.c_str();
    if (ok) *ok = good;
    return good ? d : std::numeric_limits<double>::quiet_NaN();
}

// Searches from the front with sameAs, so 2 finds a stored 2.0; the first match wins and -1 means
// none.
int indexOf(const Array& a, const Dynamic& v)
{
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].sameAs(v)) return int(i);
    return -1;
}

} // namespace fw
