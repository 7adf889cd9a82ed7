#pragma once
// own<C>(&Base::field): a field that class C inherits, as a member pointer
// of C, for the attribute lines of C's declaration (which take C's members).

namespace scripts {

template <class C, class T, class Base> constexpr T C::*own(T Base::*member) { return member; }

} // namespace scripts
