#pragma once
// Conversions of typed C++ containers for by-name access. A read gives a new
// script array or map holding the elements (each converted as Conv says);
// a write replaces the container's content with the elements given. The
// script value is a copy: changing it in place does not reach the C++
// container.

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/rt/IntMultiMap.h"
#include "framework/rt/NativeRef.h"
#include "framework/rt/Reflect.h"

namespace fw {

template <class T> struct Conv<std::vector<T>> {
    static std::vector<T> from(const Dynamic& d)
    {
        std::vector<T> out;
        if (d.isNull()) return out;
        for (const Dynamic& e : *d.asArray()) out.push_back(Conv<T>::from(e));
        return out;
    }
    static Dynamic to(const std::vector<T>& v)
    {
        auto a = newArray();
        a->reserve(v.size());
        for (const T& e : v) a->push_back(Conv<T>::to(e));
        return a;
    }
};

template <class T> struct Conv<std::shared_ptr<std::vector<T>>> {
    static std::shared_ptr<std::vector<T>> from(const Dynamic& d)
    {
        return d.isNull() ? nullptr : std::make_shared<std::vector<T>>(Conv<std::vector<T>>::from(d));
    }
    static Dynamic to(const std::shared_ptr<std::vector<T>>& v) { return v ? Conv<std::vector<T>>::to(*v) : Dynamic(); }
};

template <class T> struct Conv<std::optional<T>> {
    static std::optional<T> from(const Dynamic& d) { return d.isNull() ? std::nullopt : std::optional<T>(Conv<T>::from(d)); }
    static Dynamic to(const std::optional<T>& v) { return v ? Conv<T>::to(*v) : Dynamic(); }
};

namespace detail {
template <class M> IntMapPtr intMapOf(const M& m)
{
    auto out = newIntMap();
    for (const auto& [k, v] : m) out->set(int32_t(k), Conv<typename M::mapped_type>::to(v));
    return out;
}
template <class M> StringMapPtr stringMapOf(const M& m)
{
    auto out = newStringMap();
    for (const auto& [k, v] : m) out->set(k, Conv<typename M::mapped_type>::to(v));
    return out;
}
template <class M, class Map> M mapFrom(const std::shared_ptr<Map>& in)
{
    M out;
    if (in)
        for (const auto& [k, v] : in->entries()) out.emplace(k, Conv<typename M::mapped_type>::from(v));
    return out;
}
} // namespace detail

template <class T> struct Conv<std::map<int, T>> {
    static std::map<int, T> from(const Dynamic& d)
    {
        return d.isNull() ? std::map<int, T>{} : detail::mapFrom<std::map<int, T>>(d.asIntMap());
    }
    static Dynamic to(const std::map<int, T>& m) { return detail::intMapOf(m); }
};
template <class T> struct Conv<std::map<std::string, T>> {
    static std::map<std::string, T> from(const Dynamic& d)
    {
        return d.isNull() ? std::map<std::string, T>{} : detail::mapFrom<std::map<std::string, T>>(d.asStringMap());
    }
    static Dynamic to(const std::map<std::string, T>& m) { return detail::stringMapOf(m); }
};
template <class T> struct Conv<std::unordered_map<std::string, T>> {
    using M = std::unordered_map<std::string, T>;
    static M from(const Dynamic& d) { return d.isNull() ? M{} : detail::mapFrom<M>(d.asStringMap()); }
    // Sorted by name, so that a read is the same from run to run.
    static Dynamic to(const M& m) { return detail::stringMapOf(std::map<std::string, T>(m.begin(), m.end())); }
};

// A multimap reads as a map of the first entry under each key (what a
// lookup reaches); a write enters each entry once.
template <class T> struct Conv<IntMultiMap<T>> {
    static IntMultiMap<T> from(const Dynamic& d)
    {
        IntMultiMap<T> out;
        if (!d.isNull())
            for (const auto& [k, v] : d.asIntMap()->entries()) out.set(k, Conv<T>::from(v));
        return out;
    }
    static Dynamic to(const IntMultiMap<T>& m)
    {
        auto out = newIntMap();
        const std::vector<int32_t> keys = m.keys();
        const std::vector<T> values = m.values();
        for (size_t i = 0; i < keys.size(); ++i)
            if (!out->exists(keys[i])) out->set(keys[i], Conv<T>::to(values[i]));
        return out;
    }
};

} // namespace fw
