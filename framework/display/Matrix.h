#pragma once
// A 2D affine transform. A point (x, y) maps to
// (a*x + c*y + tx, b*x + d*y + ty).

#include <cmath>

#include "framework/display/Point.h"
#include "framework/display/Rect.h"

namespace fw {

struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // This transform followed by `m` (the result applies this one first).
    Matrix& concat(const Matrix& m)
    {
        *this = Matrix{a * m.a + b * m.c,           a * m.b + b * m.d,           c * m.a + d * m.c,
                       c * m.b + d * m.d,           tx * m.a + ty * m.c + m.tx,  tx * m.b + ty * m.d + m.ty};
        return *this;
    }
    // The inverse; a singular matrix becomes one that maps everything to the origin.
    Matrix inverted() const
    {
        double det = a * d - b * c;
        if (det == 0) return Matrix{0, 0, 0, 0, 0, 0};
        Matrix r{d / det, -b / det, -c / det, a / det, 0, 0};
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    Matrix& invert() { return *this = inverted(); } // replaces this by its inverse
    Point transformPoint(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; } // full map
    Point deltaTransformPoint(Point p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }     // without translation
    Matrix& translate(double dx, double dy) { tx += dx; ty += dy; return *this; } // then move by (dx, dy)
    Matrix& scale(double sx, double sy) { return concat(Matrix{sx, 0, 0, sy, 0, 0}); } // then scale about the origin
    Matrix& rotate(double radians) // then rotate about the origin
    {
        double s = std::sin(radians), k = std::cos(radians);
        return concat(Matrix{k, s, -s, k, 0, 0});
    }
    // True when the transform keeps rectangles axis-aligned (no rotation or skew off 90 degrees).
    bool isAxisAligned() const { return (b == 0 && c == 0) || (a == 0 && d == 0); }
    // The bounding box of `r` after the transform.
    Rect transformRect(const Rect& r) const
    {
        Point p[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}),
                      transformPoint({r.x, r.bottom()}), transformPoint({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::fmin(l, q.x); t = std::fmin(t, q.y);
            rr = std::fmax(rr, q.x); bb = std::fmax(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
    bool operator==(const Matrix&) const = default;
};

} // namespace fw
