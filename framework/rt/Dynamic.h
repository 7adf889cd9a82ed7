#pragma once
// Dynamic values: what game scripts pass when the type is known only at run
// time. Arrays and maps are shared references (a list changed in place is
// seen by every holder); int and float stay distinct kinds.
//
// Two conversion regimes:
//   lenient  toInt/toFloat/toBool/toString  (data parsing, call by name:
//            null becomes 0, text is parsed)
//   strict   asInt/asFloat/asBool/asString/asArray... (game code: a value of
//            the wrong kind throws ScriptError("Invalid Cast"))

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace fw {

class Object;
class Dynamic;
struct Function;
template <class K> class OrderedMap;

using ObjectPtr = std::shared_ptr<Object>;
using FunctionPtr = std::shared_ptr<Function>;
using Array = std::vector<Dynamic>;
using ArrayPtr = std::shared_ptr<Array>;
using StringMap = OrderedMap<std::string>;
using IntMap = OrderedMap<int32_t>;
using ObjectMap = OrderedMap<const void*>;
using StringMapPtr = std::shared_ptr<StringMap>;
using IntMapPtr = std::shared_ptr<IntMap>;
using ObjectMapPtr = std::shared_ptr<ObjectMap>;

// An anonymous object: named fields in the order they were first written.
struct Anon;
using AnonPtr = std::shared_ptr<Anon>;

enum class Kind : uint8_t {
    Null,
    Bool,
    Int,
    Float,
    String,
    Array,
    StringMap,
    IntMap,
    ObjectMap,
    Anon,
    Object,
    Function
};

const char* kindName(Kind k);

// A number as the run time turns it into an integer: truncated toward zero,
// NaN 0, the ends of the range held.
int32_t truncateToInt(double d);

class Dynamic {
public:
    Dynamic() = default;
    Dynamic(std::nullptr_t) {}
    Dynamic(bool b) : v_(b) {}
    Dynamic(int i) : v_(int32_t(i)) {}
    Dynamic(long i) : v_(int32_t(i)) {}
    Dynamic(long long i) : v_(int32_t(i)) {}
    Dynamic(unsigned i) : v_(int32_t(i)) {}
    Dynamic(double d) : v_(d) {}
    Dynamic(float d) : v_(double(d)) {}
    Dynamic(const char* s) : v_(std::string(s)) {}
    Dynamic(std::string s) : v_(std::move(s)) {}
    Dynamic(std::string_view s) : v_(std::string(s)) {}
    Dynamic(ArrayPtr a);
    Dynamic(StringMapPtr m);
    Dynamic(IntMapPtr m);
    Dynamic(ObjectMapPtr m);
    Dynamic(AnonPtr a);
    Dynamic(FunctionPtr f);
    Dynamic(ObjectPtr o);
    template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T> && !std::is_same_v<T, Object>>>
    Dynamic(std::shared_ptr<T> o) : Dynamic(std::static_pointer_cast<Object>(std::move(o)))
    {
    }

    Kind kind() const { return Kind(v_.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isInt() const { return kind() == Kind::Int; }
    bool isFloat() const { return kind() == Kind::Float; }
    bool isNumber() const { return isInt() || isFloat(); }
    bool isString() const { return kind() == Kind::String; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isFunction() const { return kind() == Kind::Function; }
    bool isObject() const { return kind() == Kind::Object; }

    // Strict accessors: throw ScriptError("Invalid Cast") on a wrong kind.
    // asFloat accepts an int; asInt accepts a float that holds a whole number.
    bool asBool() const;
    int32_t asInt() const;
    double asFloat() const;
    const std::string& asString() const;
    const ArrayPtr& asArray() const;
    const StringMapPtr& asStringMap() const;
    const IntMapPtr& asIntMap() const;
    const ObjectMapPtr& asObjectMap() const;
    const AnonPtr& asAnon() const;
    const FunctionPtr& asFunction() const;
    const ObjectPtr& asObject() const;
    // The object cast to T, or null when it is null; a wrong class throws.
    template <class T> std::shared_ptr<T> as() const;
    // The object cast to T, or null when null or of another class.
    template <class T> std::shared_ptr<T> tryAs() const;

    // Lenient conversions (null -> 0/false/""; text parsed; bool -> 0/1).
    bool toBool() const;
    int32_t toInt() const;
    double toFloat() const;
    // The run time's text of any value ("null", "3", "1.5", "true", "[1,2]").
    std::string toString() const;

    // The one equality rule: same kind and value, 3 == 3.0, text by content,
    // arrays, maps, objects and functions by identity; or function keys equal.
    bool sameAs(const Dynamic& o) const;
    bool operator==(const Dynamic& o) const { return sameAs(o); }

    // Calls a function value. Null raises "Null Function Pointer".
    Dynamic call(std::span<const Dynamic> args) const;
    template <class... A> Dynamic operator()(A&&... a) const
    {
        const Dynamic args[] = {Dynamic(), Dynamic(std::forward<A>(a))...};
        return call(std::span<const Dynamic>(args + 1, sizeof...(A)));
    }

    // Field access on objects and anonymous objects (by reflection); unknown
    // reads give null, unknown writes throw "Invalid field:<name>".
    Dynamic field(std::string_view name) const;
    void setField(std::string_view name, const Dynamic& value) const;

    // Identity of a reference value (null for scalars); used as a map key.
    const void* identity() const;

private:
    using Storage = std::variant<std::monostate, bool, int32_t, double, std::string, ArrayPtr, StringMapPtr,
                                 IntMapPtr, ObjectMapPtr, AnonPtr, ObjectPtr, FunctionPtr>;
    Storage v_;
    [[noreturn]] void badCast() const;
};

// A function value. `key`/`bound` optionally give equality beyond identity:
// two closures over the same method and the same object compare equal.
struct Function {
    using Fn = std::function<Dynamic(std::span<const Dynamic>)>;
    Fn fn;
    const void* key = nullptr;
    const void* bound = nullptr;
};

FunctionPtr makeFunction(Function::Fn fn, const void* key = nullptr, const void* bound = nullptr);

// Convenience wrapper: a C++ callable taking (span) as a Dynamic function.
template <class F> Dynamic fn(F&& f) { return Dynamic(makeFunction(Function::Fn(std::forward<F>(f)))); }

// Insertion-ordered map with O(1) lookup; removal keeps the order of the rest.
template <class K> class OrderedMap {
public:
    using Entry = std::pair<K, Dynamic>;
    bool exists(const K& k) const { return position(k) != NONE; }
    Dynamic get(const K& k) const
    {
        const size_t at = position(k);
        return at == NONE ? Dynamic() : entries_[at].second;
    }
    void set(const K& k, Dynamic v)
    {
        if (const size_t at = position(k); at != NONE) {
            entries_[at].second = std::move(v);
            return;
        }
        entries_.emplace_back(k, std::move(v));
        if (!index_.empty()) {
            index_.emplace(k, entries_.size() - 1);
        } else if (entries_.size() > WALKED) {
            for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
        }
    }
    bool remove(const K& k)
    {
        const size_t at = position(k);
        if (at == NONE) return false;
        // `k` may be the key of the entry itself (a caller walking
        // `entries()`): it is used before the erase moves or frees it.
        if (!index_.empty()) index_.erase(k);
        entries_.erase(entries_.begin() + std::ptrdiff_t(at));
        if (!index_.empty())
            for (size_t i = at; i < entries_.size(); ++i) index_[entries_[i].first] = i;
        return true;
    }
    void clear()
    {
        entries_.clear();
        index_.clear();
    }
    size_t size() const { return entries_.size(); }
    // Room for `n` entries, for a map filled with a known number of them.
    void reserve(size_t n) { entries_.reserve(n); }
    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<K> keys() const
    {
        std::vector<K> out;
        out.reserve(entries_.size());
        for (auto& e : entries_) out.push_back(e.first);
        return out;
    }

private:
    // Most maps (a behaviour's values, a save's small lists) hold a few
    // entries: up to this many they are found by walking the entries, and
    // the hashed index is made only when the map grows past it.
    static constexpr size_t WALKED = 8;
    static constexpr size_t NONE = size_t(-1);
    size_t position(const K& k) const
    {
        if (index_.empty()) {
            for (size_t i = 0; i < entries_.size(); ++i)
                if (entries_[i].first == k) return i;
            return NONE;
        }
        auto it = index_.find(k);
        return it == index_.end() ? NONE : it->second;
    }

    std::vector<Entry> entries_;
    std::unordered_map<K, size_t> index_;
};

struct Anon {
    StringMap fields;
};

// Constructors for shared containers.
ArrayPtr newArray(std::initializer_list<Dynamic> items = {});
StringMapPtr newStringMap();
IntMapPtr newIntMap();
ObjectMapPtr newObjectMap();
AnonPtr newAnon(std::initializer_list<std::pair<std::string, Dynamic>> fields = {});

// The run time's text of a double: whole numbers without a fraction,
// otherwise the shortest text that reads back to the same value.
std::string formatFloat(double d);

// Lenient text parsing (leading number, else 0 / NaN as the run time does).
int32_t parseInt(std::string_view s, bool* ok = nullptr);
double parseFloat(std::string_view s, bool* ok = nullptr);

// Index of the first element that is the same value (sameAs), or -1.
int indexOf(const Array& a, const Dynamic& v);

} // namespace fw

#include "framework/rt/Object.h"

namespace fw {
template <class T> std::shared_ptr<T> Dynamic::as() const
{
    if (isNull()) return nullptr;
    auto p = std::dynamic_pointer_cast<T>(asObject());
    if (!p) badCast();
    return p;
}
template <class T> std::shared_ptr<T> Dynamic::tryAs() const
{
    if (!isObject()) return nullptr;
    return std::dynamic_pointer_cast<T>(std::get<ObjectPtr>(v_));
}
} // namespace fw
