#pragma once
// Listener<A...>: the function a registration takes, typed by the arguments
// its list is called with (A...; the last is always the list itself).
//
// A C++ callable is checked when it is passed: its parameters must be the
// first k of A... (k may be 0: a listener may leave off the trailing ones it
// does not use), each of the same type as the argument or fw::Dynamic, which
// takes anything. A wrong signature does not compile. Generic lambdas are
// accepted when they can be called with such a prefix.
//
// Made from a C++ callable, a listener is guarded: it does nothing while its
// script's behaviour is disabled. unguarded(f) registers f to run always.
// A function value (fw::Dynamic, e.g. registered by name) is used as it is.

#include <tuple>
#include <type_traits>
#include <utility>

#include "framework/rt/Reflect.h"

namespace brisane {

// A callable that runs whether or not its behaviour is enabled.
template <class F> struct Unguarded {
    F f;
};
template <class F> Unguarded<std::decay_t<F>> unguarded(F&& f) { return {std::forward<F>(f)}; }

namespace detail {

// The parameter list of a callable with one call signature (Params); none
// for generic lambdas.
template <class M> struct MemberSignature;
template <class C, class R, class... P> struct MemberSignature<R (C::*)(P...)> {
    using Params = std::tuple<P...>;
};
template <class C, class R, class... P> struct MemberSignature<R (C::*)(P...) const> : MemberSignature<R (C::*)(P...)> {};
template <class C, class R, class... P>
struct MemberSignature<R (C::*)(P...) noexcept> : MemberSignature<R (C::*)(P...)> {};
template <class C, class R, class... P>
struct MemberSignature<R (C::*)(P...) const noexcept> : MemberSignature<R (C::*)(P...)> {};

template <class T, class = void> struct CallSignature {};
template <class T>
struct CallSignature<T, std::void_t<decltype(&T::operator())>> : MemberSignature<decltype(&T::operator())> {};
template <class R, class... P> struct CallSignature<R (*)(P...), void> {
    using Params = std::tuple<P...>;
};

template <class F, class = void> struct HasSignature : std::false_type {};
template <class F> struct HasSignature<F, std::void_t<typename CallSignature<F>::Params>> : std::true_type {};

// One parameter against one argument: the same type (by value or reference), or Dynamic on either side.
template <class P, class A>
inline constexpr bool paramFits = std::is_same_v<std::remove_cvref_t<P>, std::remove_cvref_t<A>> ||
                                  std::is_same_v<std::remove_cvref_t<P>, fw::Dynamic> ||
                                  std::is_same_v<std::remove_cvref_t<A>, fw::Dynamic>;

template <class Params, class Args, size_t... I> constexpr bool prefixFits(std::index_sequence<I...>)
{
    return (paramFits<std::tuple_element_t<I, Params>, std::tuple_element_t<I, Args>> && ...);
}

template <class Params, class... A> constexpr bool signatureFits()
{
    constexpr size_t n = std::tuple_size_v<Params>;
    if constexpr (n > sizeof...(A)) return false;
    else return prefixFits<Params, std::tuple<A...>>(std::make_index_sequence<n>{});
}

// A generic callable: callable with some prefix of the arguments.
template <class F, class Args, size_t... I> constexpr bool invocableWithPrefix(std::index_sequence<I...>)
{
    return std::is_invocable_v<F&, std::tuple_element_t<I, Args>...>;
}
template <class F, class... A> constexpr bool anyPrefixInvocable()
{
    return [&]<size_t... K>(std::index_sequence<K...>) {
        return (invocableWithPrefix<F, std::tuple<A...>>(std::make_index_sequence<K>{}) || ...);
    }(std::make_index_sequence<sizeof...(A) + 1>{});
}

template <class F, class... A> constexpr bool listenerFits()
{
    using D = std::decay_t<F>;
    if constexpr (HasSignature<D>::value) return signatureFits<typename CallSignature<D>::Params, A...>();
    else return anyPrefixInvocable<D, A...>();
}

template <class T> struct IsUnguarded : std::false_type {};
template <class F> struct IsUnguarded<Unguarded<F>> : std::true_type {};

} // namespace detail

// What every typed listener holds; the registrations work on this.
struct ListenerFn {
    fw::Dynamic value;     // the function value to register (null: none)
    bool fromCode = false; // made here from a C++ callable: nobody else holds it
    bool guarded = false;  // runs only while its behaviour is enabled
};

template <class... A> class Listener : public ListenerFn {
public:
    Listener() = default;
    Listener(std::nullptr_t) {}
    // A function value, registered as it is (never guarded).
    Listener(fw::Dynamic fn) { value = std::move(fn); }
    Listener(fw::FunctionPtr fn) { value = fn ? fw::Dynamic(std::move(fn)) : fw::Dynamic(); }
    Listener(const fw::Callable& c)
    {
        value = c.value;
        fromCode = c.fromCallable;
    }

    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_base_of_v<ListenerFn, D> && !std::is_same_v<D, fw::Callable> &&
                                       !detail::IsUnguarded<D>::value &&
                                       (std::is_function_v<std::remove_pointer_t<D>> ||
                                        !std::is_convertible_v<F, fw::Dynamic>)>>
    Listener(F&& f)
    {
        static_assert(detail::listenerFits<F, A...>(),
                      "listener parameters do not match: take the list's arguments in order (or the first few), "
                      "each of its own type or fw::Dynamic");
        value = fw::typedFn(std::forward<F>(f));
        fromCode = true;
        guarded = true;
    }
    template <class F> Listener(Unguarded<F> u)
    {
        static_assert(detail::listenerFits<F, A...>(), "listener parameters do not match the list's arguments");
        value = fw::typedFn(std::move(u.f));
        fromCode = true;
    }
};

} // namespace brisane

namespace fw {
template <class... A> struct Conv<brisane::Listener<A...>> {
    static brisane::Listener<A...> from(const Dynamic& d) { return brisane::Listener<A...>(d); }
    static Dynamic to(const brisane::Listener<A...>& l) { return l.value; }
};
} // namespace fw
