#pragma once
// ClassBuilder: turns a list of member pointers into a ClassInfo, with the
// lenient conversions of Conv<T> between Dynamic and C++ types.

#include <cmath>
#include <type_traits>
#include <tuple>

#include "framework/rt/Dynamic.h"

namespace fw {

// Conversion between Dynamic and a C++ type. `from` is lenient for numbers
// (null -> 0) and strict for references (a wrong class throws "Invalid Cast").
template <class T, class = void> struct Conv;

template <> struct Conv<Dynamic> {
    static Dynamic from(const Dynamic& d) { return d; }
    static Dynamic to(const Dynamic& d) { return d; }
};
template <> struct Conv<bool> {
    static bool from(const Dynamic& d) { return d.toBool(); }
    static Dynamic to(bool b) { return b; }
};
template <class T>
struct Conv<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static T from(const Dynamic& d) { return T(d.toInt()); }
    static Dynamic to(T v) { return Dynamic(int32_t(v)); }
};
template <class T> struct Conv<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static T from(const Dynamic& d) { return T(d.toFloat()); }
    static Dynamic to(T v) { return Dynamic(double(v)); }
};
template <> struct Conv<std::string> {
    static std::string from(const Dynamic& d) { return d.isNull() ? std::string() : d.toString(); }
    static Dynamic to(const std::string& s) { return s; }
};
template <> struct Conv<ArrayPtr> {
    static ArrayPtr from(const Dynamic& d) { return d.isNull() ? nullptr : d.asArray(); }
    static Dynamic to(const ArrayPtr& a) { return a ? Dynamic(a) : Dynamic(); }
};
template <> struct Conv<StringMapPtr> {
    static StringMapPtr from(const Dynamic& d) { return d.isNull() ? nullptr : d.asStringMap(); }
    static Dynamic to(const StringMapPtr& a) { return a ? Dynamic(a) : Dynamic(); }
};
template <> struct Conv<IntMapPtr> {
    static IntMapPtr from(const Dynamic& d) { return d.isNull() ? nullptr : d.asIntMap(); }
    static Dynamic to(const IntMapPtr& a) { return a ? Dynamic(a) : Dynamic(); }
};
template <> struct Conv<ObjectMapPtr> {
    static ObjectMapPtr from(const Dynamic& d) { return d.isNull() ? nullptr : d.asObjectMap(); }
    static Dynamic to(const ObjectMapPtr& a) { return a ? Dynamic(a) : Dynamic(); }
};
template <> struct Conv<FunctionPtr> {
    static FunctionPtr from(const Dynamic& d) { return d.isNull() ? nullptr : d.asFunction(); }
    static Dynamic to(const FunctionPtr& a) { return a ? Dynamic(a) : Dynamic(); }
};
template <class T> struct Conv<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static std::shared_ptr<T> from(const Dynamic& d) { return d.template as<T>(); }
    static Dynamic to(const std::shared_ptr<T>& p) { return p ? Dynamic(std::static_pointer_cast<Object>(p)) : Dynamic(); }
};
// Raw back-pointers are exposed as references to the shared object.
template <class T> struct Conv<T*, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static T* from(const Dynamic& d) { return d.template as<T>().get(); }
    static Dynamic to(T* p)
    {
        if (!p) return {};
        auto sp = p->weak_from_this().lock();
        return sp ? Dynamic(sp) : Dynamic();
    }
};

namespace detail {
inline const Dynamic& argAt(std::span<const Dynamic> a, size_t i)
{
    static const Dynamic none;
    return i < a.size() ? a[i] : none;
}

template <class R, class... A> struct Invoker {
    template <class F> static Dynamic run(F& f, std::span<const Dynamic> args)
    {
        return runImpl(f, args, std::index_sequence_for<A...>{});
    }
    template <class F, size_t... I>
    static Dynamic runImpl(F& f, [[maybe_unused]] std::span<const Dynamic> args, std::index_sequence<I...>)
    {
        if constexpr (std::is_void_v<R>) {
            f(Conv<std::decay_t<A>>::from(argAt(args, I))...);
            return {};
        } else {
            return Conv<std::decay_t<R>>::to(f(Conv<std::decay_t<A>>::from(argAt(args, I))...));
        }
    }
};

// Function values with a signature become Dynamic functions.
template <class R, class... A> Dynamic wrap(std::function<R(A...)> f)
{
    return Dynamic(makeFunction([f = std::move(f)](std::span<const Dynamic> args) {
        return Invoker<R, A...>::run(f, args);
    }));
}
} // namespace detail

// Wraps a typed C++ callable (lambda, function) as a Dynamic function whose
// arguments are converted as Conv says; missing arguments are null. A
// callable that takes the raw argument list (std::span<const Dynamic>) is
// used as it is.
template <class F> Dynamic typedFn(F&& f)
{
    if constexpr (std::is_invocable_v<F&, std::span<const Dynamic>>) {
        if constexpr (std::is_void_v<std::invoke_result_t<F&, std::span<const Dynamic>>>)
            return Dynamic(makeFunction([f = std::forward<F>(f)](std::span<const Dynamic> a) mutable -> Dynamic {
                f(a);
                return {};
            }));
        else
            return Dynamic(makeFunction(Function::Fn(std::forward<F>(f))));
    } else {
        return detail::wrap(std::function(std::forward<F>(f)));
    }
}

// A function argument: a function value as it is, or a typed C++ callable
// made into one by typedFn, so that operations taking functions accept
// lambdas directly:  addListener([this](double elapsed, fw::ArrayPtr list) {...}).
// `fromCallable` tells the receiver that the value was made here and nobody
// else holds it.
class Callable {
public:
    Callable() = default;
    Callable(std::nullptr_t) {}
    Callable(Dynamic d) : value(std::move(d)) {}
    Callable(FunctionPtr f) : value(f ? Dynamic(std::move(f)) : Dynamic()) {}
    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, Callable> &&
                                       (std::is_function_v<std::remove_pointer_t<D>> ||
                                        !std::is_convertible_v<F, Dynamic>)>>
    Callable(F&& f) : value(typedFn(std::forward<F>(f))), fromCallable(true)
    {
    }

    Dynamic value;
    bool fromCallable = false;
};

template <> struct Conv<Callable> {
    static Callable from(const Dynamic& d) { return Callable(d); }
    static Dynamic to(const Callable& c) { return c.value; }
};

template <class C> class ClassBuilder {
public:
    ClassBuilder(std::string name, const ClassInfo* base) : info_(std::move(name), base) {}

    // A factory taking constructor arguments of types A..., converted leniently.
    template <class... A> ClassBuilder& ctor()
    {
        info_.setFactory([](std::span<const Dynamic> args) -> std::shared_ptr<Object> {
            return make<A...>(args, std::index_sequence_for<A...>{});
        });
        return *this;
    }

    // A factory of its own, for constructors that take the arguments apart.
    ClassBuilder& factory(ClassInfo::Factory f)
    {
        info_.setFactory(std::move(f));
        return *this;
    }

    template <class T> ClassBuilder& field(std::string n, T C::*m)
    {
        FieldInfo f;
        f.get = [m](Object& o) { return Conv<T>::to(static_cast<C&>(o).*m); };
        f.set = [m](Object& o, const Dynamic& v) { static_cast<C&>(o).*m = Conv<T>::from(v); };
        info_.addFieldAddress(n, [m](const Object& o) -> const void* { return &(static_cast<const C&>(o).*m); });
        info_.addField(std::move(n), std::move(f));
        return *this;
    }

    // A field with accessors of its own (a view of a member that is no script value).
    ClassBuilder& field(std::string n, FieldInfo f)
    {
        info_.addField(std::move(n), std::move(f));
        return *this;
    }

    // A property with getter and optional setter methods.
    template <class G, class S = std::nullptr_t> ClassBuilder& property(std::string n, G getter, S setter = nullptr)
    {
        FieldInfo f;
        f.get = [getter](Object& o) { return Conv<std::decay_t<decltype((static_cast<C&>(o).*getter)())>>::to((static_cast<C&>(o).*getter)()); };
        if constexpr (!std::is_same_v<S, std::nullptr_t>) f.set = setterOf(setter);
        info_.addField(std::move(n), std::move(f));
        return *this;
    }

    template <class R, class... A> ClassBuilder& method(std::string n, R (C::*m)(A...)) { return methodImpl<R, A...>(std::move(n), m); }
    template <class R, class... A> ClassBuilder& method(std::string n, R (C::*m)(A...) const) { return methodImpl<R, A...>(std::move(n), m); }
    // A method taking the raw argument list.
    ClassBuilder& rawMethod(std::string n, std::function<Dynamic(C&, std::span<const Dynamic>)> f, int arity = -1)
    {
        MethodInfo mi;
        mi.arity = arity;
        mi.call = [f = std::move(f)](Object& o, std::span<const Dynamic> a) { return f(static_cast<C&>(o), a); };
        info_.addMethod(std::move(n), std::move(mi));
        return *this;
    }

    template <class T> ClassBuilder& staticField(std::string n, T* p)
    {
        StaticInfo s;
        s.get = [p] { return Conv<T>::to(*p); };
        s.set = [p](const Dynamic& v) { *p = Conv<T>::from(v); };
        info_.addStatic(std::move(n), std::move(s));
        return *this;
    }
    template <class T> ClassBuilder& staticConst(std::string n, T value)
    {
        StaticInfo s;
        s.get = [value] { return Conv<T>::to(value); };
        info_.addStatic(std::move(n), std::move(s));
        return *this;
    }
    template <class R, class... A> ClassBuilder& staticMethod(std::string n, R (*f)(A...))
    {
        StaticInfo s;
        s.arity = int(sizeof...(A));
        s.call = [f](std::span<const Dynamic> args) {
            return detail::Invoker<R, A...>::run(f, args);
        };
        info_.addStatic(std::move(n), std::move(s));
        return *this;
    }

    ClassInfo build() { return std::move(info_); }

private:
    template <class R, class... A, class M> ClassBuilder& methodImpl(std::string n, M m)
    {
        MethodInfo mi;
        mi.arity = int(sizeof...(A));
        mi.call = [m](Object& o, std::span<const Dynamic> args) {
            auto& self = static_cast<C&>(o);
            auto call = [&](auto&&... x) -> R { return (self.*m)(std::forward<decltype(x)>(x)...); };
            return detail::Invoker<R, A...>::run(call, args);
        };
        info_.addMethod(std::move(n), std::move(mi));
        return *this;
    }
    template <class... A, size_t... I> static std::shared_ptr<C> make([[maybe_unused]] std::span<const Dynamic> args, std::index_sequence<I...>)
    {
        return std::make_shared<C>(Conv<std::decay_t<A>>::from(detail::argAt(args, I))...);
    }
    template <class R, class A> static auto setterOf(R (C::*s)(A))
    {
        return [s](Object& o, const Dynamic& v) { (static_cast<C&>(o).*s)(Conv<std::decay_t<A>>::from(v)); };
    }
    ClassInfo info_;
};

} // namespace fw
