#include "tools/assetgen/TileOutlines.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace assetgen {

namespace {

using Point = TileOutlines::Point;
using Edge = std::pair<Point, Point>;

// The cell's own outline, clockwise on screen, in half cells (a gentle
// slope's surface meets the cell's sides halfway up). Every side along the
// cell's edge is split at its middle, so that a half side, where a gentle
// slope's low end meets its neighbour, cancels against half of that
// neighbour's full side.
std::vector<Point> cellPoints(TileOutlines::Shape s, int c, int r)
{
    const int x = 2 * c, y = 2 * r;
    const Point tl{x, y}, tr{x + 2, y}, br{x + 2, y + 2}, bl{x, y + 2};
    const Point ml{x, y + 1}, mr{x + 2, y + 1}, mt{x + 1, y}, mb{x + 1, y + 2};
    switch (s) {
    case TileOutlines::Shape::Square: return {tl, mt, tr, mr, br, mb, bl, ml};
    case TileOutlines::Shape::SlopeUp: return {bl, tr, mr, br, mb};
    case TileOutlines::Shape::SlopeDown: return {tl, br, mb, bl, ml};
    case TileOutlines::Shape::GentleUpLow: return {bl, mr, br, mb};
    case TileOutlines::Shape::GentleUpHigh: return {ml, tr, mr, br, mb, bl};
    case TileOutlines::Shape::GentleDownHigh: return {tl, mr, br, mb, bl, ml};
    case TileOutlines::Shape::GentleDownLow: return {ml, br, mb, bl};
    case TileOutlines::Shape::None: break;
    }
    return {};
}

long cross(Point a, Point b) { return long(a.x) * b.y - long(a.y) * b.x; }
long dot(Point a, Point b) { return long(a.x) * b.x + long(a.y) * b.y; }
Point minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }

} // namespace

std::vector<TileOutlines::Loop> TileOutlines::trace(const std::vector<Shape>& cells, int cols, int rows, int tw, int th)
{
    // Every cell's sides; a side met once each way lies between two solid
    // cells and goes.
    std::map<Edge, int> edges;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const std::vector<Point> pts = cellPoints(cells[size_t(r) * size_t(cols) + size_t(c)], c, r);
            for (size_t i = 0; i < pts.size(); ++i) {
                const Edge e{pts[i], pts[(i + 1) % pts.size()]};
                auto back = edges.find({e.second, e.first});
                if (back != edges.end()) {
                    if (--back->second == 0) edges.erase(back);
                } else {
                    ++edges[e];
                }
            }
        }
    std::multimap<Point, Point> from; // start -> end of each side left
    for (const auto& [e, n] : edges)
        for (int i = 0; i < n; ++i) from.emplace(e.first, e.second);

    std::vector<Loop> loops;
    while (!from.empty()) {
        // Start at the top-left-most side left, and at each corner take the
        // sharpest clockwise turn, which keeps loops that meet at a corner apart.
        auto first = from.begin();
        const Point start = first->first;
        std::vector<Point> pts{start};
        Point at = first->second, heading = minus(first->second, start);
        from.erase(first);
        while (!(at == start)) {
            pts.push_back(at);
            auto [lo, hi] = from.equal_range(at);
            if (lo == hi) break; // cannot happen: every corner has as many sides out as in
            auto best = lo;
            double bestTurn = -10;
            for (auto it = lo; it != hi; ++it) {
                const Point d = minus(it->second, at);
                const long c = cross(heading, d), o = dot(heading, d);
                const double turn = c == 0 && o < 0 ? -4 : std::atan2(double(c), double(o)); // turning back: last

                if (turn > bestTurn) {
                    bestTurn = turn;
                    best = it;
                }
            }
            heading = minus(best->second, at);
            at = best->second;
            from.erase(best);
        }
        // Drop the points in the middle of straight runs.
        std::vector<Point> kept;
        const size_t n = pts.size();
        for (size_t i = 0; i < n; ++i) {
            const Point prev = pts[(i + n - 1) % n], here = pts[i], next = pts[(i + 1) % n];
            const Point in = minus(here, prev), out = minus(next, here);
            if (cross(in, out) != 0 || dot(in, out) <= 0) kept.push_back(here);
        }
        if (kept.size() < 3) continue;
        Loop loop{kept[0].x, kept[0].y, {}};
        for (const Point& p : kept) {
            loop.x = std::min(loop.x, p.x);
            loop.y = std::min(loop.y, p.y);
        }
        // Half cells to pixels.
        for (const Point& p : kept) loop.points.push_back({(p.x - loop.x) * tw / 2, (p.y - loop.y) * th / 2});
        loop.x = loop.x * tw / 2;
        loop.y = loop.y * th / 2;
        loops.push_back(std::move(loop));
    }
    return loops;
}

} // namespace assetgen
