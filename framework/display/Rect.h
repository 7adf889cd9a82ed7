#pragma once
// An axis-aligned rectangle: top-left corner and size.

#include <algorithm>

namespace fw {

struct Rect {
    double x = 0;      // left edge
    double y = 0;      // top edge
    double width = 0;  // size along x; zero or less is empty
    double height = 0; // size along y; zero or less is empty

    double right() const { return x + width; }    // x + width
    double bottom() const { return y + height; }  // y + height
    bool isEmpty() const { return width <= 0 || height <= 0; } // no area
    // True when (px, py) lies inside (left and top edges included).
    bool contains(double px, double py) const { return px >= x && py >= y && px < right() && py < bottom(); }
    // The overlap of both rectangles; empty (all zero) when they do not meet.
    Rect intersection(const Rect& o) const
    {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
    // The smallest rectangle holding both; an empty side is ignored.
    Rect unite(const Rect& o) const
    {
        if (isEmpty()) return o;
        if (o.isEmpty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    bool operator==(const Rect&) const = default;
};

} // namespace fw
