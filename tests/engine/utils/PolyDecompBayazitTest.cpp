/*
 * Tests the splitting of polygons into convex pieces, from the cleaning done at construction,
 * through the geometric helpers, to the pieces handed to a callback. Small shapes are compared
 * vertex by vertex as text, while a large comb is checked by properties: convex pieces whose areas
 * add up to the original. Polygons that cannot be cut properly are checked together with the trace
 * they produce, and the last test drives the class through the registry.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/utils/PolyDecompBayazit.h"
#include "framework/rt/Trace.h"

using brisane::PolyDecompBayazit;
using Poly = std::vector<fw::Point>;

namespace {

// Copies each piece's points in the order of delivery, so tests can compare both the pieces and
// their sequence.
std::vector<Poly> decompose(const Poly& points)
{
    std::vector<Poly> pieces;
    PolyDecompBayazit poly(points);
    poly.decompose([&](std::shared_ptr<PolyDecompBayazit> piece) { pieces.push_back(piece->points); });
    return pieces;
}

// Comparing text makes the starting vertex and the winding part of the expectation, and gives
// readable failures.
std::string text(const Poly& p)
{
    std::string s;
    for (const auto& v : p) s += "(" + fw::formatFloat(v.x) + "," + fw::formatFloat(v.y) + ")";
    return s;
}

// Signed area: positive when the vertices run counterclockwise with y pointing up, negative for
// the reverse. The modulo closes the polygon from the last vertex to the first. For the unit
// square (0,0)(1,0)(1,1)(0,1) the terms are 0, 1, 1 and 0, giving 1.
double shoelace(const Poly& p)
{
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& u = p[i];
        const auto& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a / 2;
}

bool convex(const Poly& p)
{
    PolyDecompBayazit q;
    // Assigned directly, because the constructor that takes points would clean and reorient them
    // and so hide what was really delivered.
    q.points = p;
    for (int i = 0; i < int(p.size()); ++i)
        if (q.isReflex(i)) return false;
    return true;
}

} // namespace

TEST(PolyDecompBayazitTest, ConstructorCleansAndOrients)
{
    // The clockwise quad has signed area -1, so its order is reversed. Input left with fewer than
    // three useful vertices ends up with no points at all.
    struct Case {
        const char* what;
        Poly in;
        std::string want;
    } cases[] = {
        {"clockwise quad is reversed", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, "(1,0)(1,1)(0,1)(0,0)"},
        {"mid-side vertex and repeated vertex go",
         {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {2, 2}, {0, 2}},
         "(0,0)(2,0)(2,2)(0,2)"},
        {"last equal to first is dropped", {{0, 0}, {1, 0}, {0, 1}, {0, 0}}, "(0,0)(1,0)(0,1)"},
        {"a single point", {{3, 3}}, ""},
        {"two points", {{0, 0}, {1, 1}}, ""},
        {"all on one line", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(text(PolyDecompBayazit(c.in).points), c.want) << c.what;

    Poly mine = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    PolyDecompBayazit p(mine);
    EXPECT_EQ(mine[1].y, 1); // the caller's list is untouched
    // at() returns an address inside points and wraps a negative index only once: -4 + 4 is 0, but
    // -5 + 4 is still negative and gives null.
    EXPECT_EQ(p.at(-1), &p.points[3]);
    EXPECT_EQ(p.at(4), &p.points[0]);
    EXPECT_EQ(p.at(-4), &p.points[0]);
    EXPECT_EQ(p.at(-5), nullptr);
    EXPECT_EQ(PolyDecompBayazit().at(0), nullptr);
}

TEST(PolyDecompBayazitTest, Intersections)
{
    // The first two points form one line and the last two the other. Both have slope 1 here, so
    // there is no intersection.
    EXPECT_FALSE(PolyDecompBayazit::getIntersection({0, 0}, {1, 1}, {0, 1}, {1, 2}));
    auto p = PolyDecompBayazit::getIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0});
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->x, 1);
    EXPECT_DOUBLE_EQ(p->y, 1);
    // area() is twice the triangle's area: this triangle covers 0.5.
    EXPECT_EQ(PolyDecompBayazit::area({0, 0}, {1, 0}, {0, 1}), 1);
    // (2,0) lies on the line itself: leftOn accepts that, left demands a point strictly to one
    // side.
    EXPECT_TRUE(PolyDecompBayazit::leftOn({0, 0}, {1, 0}, {2, 0}));
    EXPECT_FALSE(PolyDecompBayazit::left({0, 0}, {1, 0}, {2, 0}));
}

TEST(PolyDecompBayazitTest, Decomposition)
{
    // In the notch, the sides meeting at (2,1), extended downwards, hit the bottom edge at x = 5/3
    // and x = 7/3; the cut goes to their midpoint (2,0). In the L-shape the cut from (1,1) runs to
    // the existing vertex (0,0), so no new point appears, and the two pieces have area 1.5 each.
    struct Case {
        const char* what;
        Poly in;
        std::vector<std::string> want;
    } cases[] = {
        {"convex quad given clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {"(1,0)(1,1)(0,1)(0,0)"}},
        {"L-shaped hexagon: cut to a vertex",
         {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
         {"(0,0)(2,0)(2,1)(1,1)", "(1,1)(1,2)(0,2)(0,0)"}},
        {"notch: cut to the point between the hits",
         {{0, 4}, {0, 0}, {4, 0}, {4, 4}, {3, 4}, {2, 1}, {1, 4}},
         {"(4,0)(4,4)(3,4)(2,1)(2,0)", "(2,1)(1,4)(0,4)(0,0)(2,0)"}},
        {"two points", {{0, 0}, {1, 0}}, {}},
        {"collinear", {{0, 0}, {1, 0}, {2, 0}}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> got;
        for (const auto& piece : decompose(c.in)) got.push_back(text(piece));
        EXPECT_EQ(got, c.want) << c.what;
    }
}

TEST(PolyDecompBayazitTest, CombPiecesAreConvexAndCoverTheShape)
{
    // A comb of 60 teeth: many reflex vertices, cut one after another.
    Poly comb = {{0, 0}};
    const int teeth = 60;
    for (int t = 0; t < teeth; ++t) {
        comb.push_back({double(2 * t + 1), 5.0 + (t % 3)});
        comb.push_back({double(2 * t + 2), 1});
    }
    comb.push_back({double(2 * teeth + 1), 0});
    // The comb is listed clockwise, so its signed area is negative and needs the absolute value
    // before the comparison.
    double want = std::fabs(shoelace(comb));
    fw::TraceCapture cap;
    double total = 0;
    auto pieces = decompose(comb);
    for (const auto& piece : pieces) {
        EXPECT_GE(piece.size(), 3u);
        EXPECT_TRUE(convex(piece)) << text(piece);
        total += std::fabs(shoelace(piece));
    }
    // Each of the 60 valleys is a reflex vertex and one cut can resolve at most two, its two ends.
    // That takes at least 30 cuts, hence at least 31 pieces.
    EXPECT_GT(pieces.size(), size_t(teeth) / 2);
    // A lost or overlapping piece would shift the sum of the areas.
    EXPECT_NEAR(total, want, 1e-6);
    // A trace would mean that some piece was delivered uncut.
    EXPECT_TRUE(cap.lines().empty());
}

TEST(PolyDecompBayazitTest, DegeneratePolygonsEnd)
{
    // Each must end. A piece that cannot be cut is delivered whole with a
    // trace; a hit on one side only is cut at that hit.
    struct Case {
        // In the one-sided case, the line through (5,3) and (3,1) has slope 1 and meets the edge
        // from (3,0) to (0,2) at (2.4,0.4), which becomes a vertex of the first piece.
        const char* what;
        Poly in;
        std::vector<std::string> want;
        const char* trace; // empty: none
    } cases[] = {
        {"simple, nearly collinear: the cut gives the piece back",
         {{5e-08, 0}, {3.00000005, 0}, {5.00000005, 1}, {7.00000005, 2}, {7.00000005, 5}, {4.00000005, 3}},
         {"(5e-08,0)(3.00000005,0)(5.00000005,1)(7.00000005,2)(7.00000005,5)(4.00000005,3)"},
         "a cut did not make the piece smaller; a piece of 6 points is delivered uncut."},
        {"bow tie: no cut at all", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, {"(0,2)(2,0)(2,2)(0,0)"},
         "no cut found at a reflex vertex; a piece of 4 points is delivered uncut."},
        {"one-sided hit",
         {{3, 1}, {3, 0}, {0, 2}, {2, 4}, {3, 1}, {5, 3}, {4, 0}},
         {"(3,1)(2,4)(0,2)(2.4,0.4)", "(3,1)(4,0)(5,3)"},
         ""},
        {"edge running back along itself", {{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 0}, {0, 10}},
         {"(0,0)(10,0)(10,10)(5,10)(5,0)(0,10)"}, "no cut found"},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps one case's trace from being counted in the next.
        fw::TraceCapture cap;
        std::vector<std::string> got;
        for (const auto& piece : decompose(c.in)) got.push_back(text(piece));
        EXPECT_EQ(got, c.want) << c.what;
        if (*c.trace) {
            // Fatal on purpose of indexing: the next line reads lines()[0] if it fails.
            ASSERT_EQ(cap.lines().size(), 1u) << c.what;
            EXPECT_TRUE(cap.contains(c.trace)) << cap.lines()[0];
        } else {
            EXPECT_TRUE(cap.lines().empty()) << c.what;
        }
    }
}

TEST(PolyDecompBayazitTest, NullCallbackFailsOnlyWhenAPieceIsDelivered)
{
    // Two points are cleaned away to nothing, so the null callback is never called. The square is
    // already convex and is delivered at once.
    PolyDecompBayazit tiny({{0, 0}, {1, 0}});
    EXPECT_NO_THROW(tiny.decompose(nullptr));
    PolyDecompBayazit square({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_THROW(square.decompose(nullptr), fw::ScriptError);
}

TEST(PolyDecompBayazitTest, ByName)
{
    auto pts = fw::newArray();
    for (auto [x, y] : {std::pair{0, 0}, {0, 1}, {1, 1}, {1, 0}}) pts->push_back(fw::newAnon({{"x", x}, {"y", y}}));
    auto obj = fw::Registry::get().create("com.brisane.utils.PolyDecompBayazit", std::vector<fw::Dynamic>{pts});
    ASSERT_TRUE(obj);
    auto read = fw::getField(obj, "points").asArray();
    ASSERT_EQ(read->size(), 4u);
    // The points go in clockwise starting at x = 0; reading 1 here shows that the constructor
    // reversed them on this path too.
    EXPECT_EQ((*read)[0].field("x").toFloat(), 1);
    int calls = 0;
    fw::callMethod(obj, "decompose", std::vector<fw::Dynamic>{fw::fn([&](std::span<const fw::Dynamic> a) {
                       EXPECT_EQ(a[0].asObject().get(), obj.get()); // a convex polygon is itself the piece
                       ++calls;
                       return fw::Dynamic();
                   })});
    EXPECT_EQ(calls, 1);
    // One wrap turns -9 into -5 for four points, which is still out of range, so the script side
    // sees null.
    EXPECT_TRUE(fw::callMethod(obj, "at", std::vector<fw::Dynamic>{-9}).isNull());
}
