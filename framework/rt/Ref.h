#pragma once
// Ref<T>: a non-owning, checked reference to a shared object, for back-
// pointers and for arguments that only use the object during the call.
// It is made from a raw pointer, a shared_ptr (of T or a derived class) or
// nullptr, so callers pass whatever handle they hold; using a null Ref with
// -> or * throws ScriptError("Null Object Reference") instead of crashing.

#include <memory>
#include <type_traits>

#include "framework/rt/Reflect.h"

namespace fw {

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : p_(p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const std::shared_ptr<U>& p) : p_(p.get())
    {
    }

    // From a reference to a derived class.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Ref(const Ref<U>& r) : p_(r.get())
    {
    }

    T* get() const { return p_; }
    T* operator->() const
    {
        if (!p_) throwNullObject();
        return p_;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const Ref& o) const { return p_ == o.p_; }
    bool operator==(const T* p) const { return p_ == p; }
    // A shared handle to the object; null when it is null or no longer owned.
    std::shared_ptr<T> lock() const
    {
        if (!p_) return nullptr;
        return std::dynamic_pointer_cast<T>(p_->weak_from_this().lock());
    }
    // Passes as a shared handle, so operations that take one accept a Ref
    // (a script's `actor`) as it is.
    operator std::shared_ptr<T>() const { return lock(); }

private:
    T* p_ = nullptr;
};

template <class T> struct Conv<Ref<T>> {
    static Ref<T> from(const Dynamic& d) { return Ref<T>(d.template as<T>().get()); }
    static Dynamic to(const Ref<T>& r) { return Conv<T*>::to(r.get()); }
};

} // namespace fw
