#pragma once
// By-name conversions of the geometry values: a point is an object {x, y},
// a rectangle {x, y, width, height}, a matrix {a, b, c, d, tx, ty}. A read
// gives a new object; a write takes the fields of any object (missing ones 0).

#include "framework/display/Matrix.h"
#include "framework/display/Point.h"
#include "framework/display/Rect.h"
#include "framework/rt/Reflect.h"

namespace fw {

namespace detail {
inline double num(const Dynamic& d, const char* name) { return d.isNull() ? 0 : d.field(name).toFloat(); }
} // namespace detail

template <> struct Conv<Point> {
    static Point from(const Dynamic& d) { return Point{detail::num(d, "x"), detail::num(d, "y")}; }
    static Dynamic to(const Point& p) { return Dynamic(newAnon({{"x", p.x}, {"y", p.y}})); }
};

template <> struct Conv<Rect> {
    static Rect from(const Dynamic& d)
    {
        return Rect{detail::num(d, "x"), detail::num(d, "y"), detail::num(d, "width"), detail::num(d, "height")};
    }
    static Dynamic to(const Rect& r)
    {
        return Dynamic(newAnon({{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}}));
    }
};

template <> struct Conv<Matrix> {
    static Matrix from(const Dynamic& d)
    {
        if (d.isNull()) return Matrix{};
        Matrix m;
        m.a = detail::num(d, "a");
        m.b = detail::num(d, "b");
        m.c = detail::num(d, "c");
        m.d = detail::num(d, "d");
        m.tx = detail::num(d, "tx");
        m.ty = detail::num(d, "ty");
        return m;
    }
    static Dynamic to(const Matrix& m)
    {
        return Dynamic(newAnon({{"a", m.a}, {"b", m.b}, {"c", m.c}, {"d", m.d}, {"tx", m.tx}, {"ty", m.ty}}));
    }
};

} // namespace fw
