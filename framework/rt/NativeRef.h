#pragma once
// NativeRef: a C++ object that is no script class (a physics body, a joint,
// a world, a table of contacts) as a script value. By-name access hands such
// objects out and takes them back; scripts can hold, compare and pass them,
// nothing more.
//
// The same pointer gives the same NativeRef while anyone holds it, so two
// reads of one body compare equal. A raw pointer is not owned (the holder's
// owner frees the object, as with the typed interface); a shared pointer is
// shared. Taking a value back checks the C++ type it was made from: another
// type throws "Invalid Cast".

#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "framework/rt/Reflect.h"

namespace fw {

class NativeRef : public Object {
    FW_CLASS_INFO
public:
    NativeRef(void* p, std::type_index type, std::shared_ptr<void> keep)
        : ptr_(p), type_(type), keep_(std::move(keep))
    {
    }
    ~NativeRef() override;

    template <class T> static Dynamic of(T* p)
    {
        using U = std::remove_const_t<T>;
        return p ? make(const_cast<U*>(p), typeid(U), nullptr) : Dynamic();
    }
    template <class T> static Dynamic of(const std::shared_ptr<T>& p)
    {
        using U = std::remove_const_t<T>;
        return p ? make(const_cast<U*>(p.get()), typeid(U), std::const_pointer_cast<U>(p)) : Dynamic();
    }
    // The pointer of a value made by `of` from a T; null for null.
    template <class T> static T* get(const Dynamic& d) { return static_cast<T*>(check(d, typeid(T)).ptr_); }
    // As get, for a value made from a shared pointer (null for a raw one).
    template <class T> static std::shared_ptr<T> share(const Dynamic& d)
    {
        const NativeRef& r = check(d, typeid(T));
        return r.keep_ ? std::shared_ptr<T>(r.keep_, static_cast<T*>(r.ptr_)) : nullptr;
    }

private:
    static Dynamic make(void* p, std::type_index type, std::shared_ptr<void> keep);
    // The handle in `d`; an empty handle for null; "Invalid Cast" for another type.
    static const NativeRef& check(const Dynamic& d, std::type_index type);

    void* ptr_;
    std::type_index type_;
    std::shared_ptr<void> keep_;
};

// Classes whose values have a conversion of their own (ReflectContainers.h)
// rather than a NativeRef.
template <class T> struct HasOwnConv : std::false_type {};
template <class T> struct HasOwnConv<std::vector<T>> : std::true_type {};

template <class T>
inline constexpr bool isNative = std::is_class_v<T> && !std::is_base_of_v<Object, T> && !HasOwnConv<T>::value;

// Pointers to classes that are no script objects travel as NativeRefs.
template <class T>
struct Conv<T*, std::enable_if_t<isNative<T>>> {
    static T* from(const Dynamic& d) { return NativeRef::get<std::remove_const_t<T>>(d); }
    static Dynamic to(T* p) { return NativeRef::of(p); }
};
template <class T>
struct Conv<std::shared_ptr<T>, std::enable_if_t<isNative<T>>> {
    static std::shared_ptr<T> from(const Dynamic& d) { return NativeRef::share<std::remove_const_t<T>>(d); }
    static Dynamic to(const std::shared_ptr<T>& p) { return NativeRef::of(p); }
};

} // namespace fw
