/*
 * Splits a simple polygon into convex pieces by cutting at reflex vertices and hands the pieces to
 * a callback. Construction first cleans the points and puts them in counter-clockwise order, which
 * the turn tests rely on. Decomposition then finds a reflex vertex, extends its two edges to the
 * far side, picks a cut between the hits and repeats on both pieces. Pieces are built through the
 * same constructor, so they are cleaned as well. The last part exposes the class by name,
 * converting between points and dynamic objects.
 */
#include "engine/utils/PolyDecompBayazit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/rt/Trace.h"

namespace brisane {

// The order matters. A doubled corner has a zero-length edge, so the colinear pass would drop both
// copies if the close points were not merged first. The winding test comes last because it needs a
// real turn at the vertex it examines.
PolyDecompBayazit::PolyDecompBayazit(std::vector<fw::Point> pts) : points(std::move(pts))
{
    combineClosePoints();
    combineColinearPoints();
    makeCCW();
}

// Wraps any index around the ring: with 5 points, -1 gives point 4 and 5 gives point 0. The points
// must not be empty, since n is a divisor.
const fw::Point& PolyDecompBayazit::vertex(int i) const
{
    int n = int(points.size());
    return points[size_t(((i % n) + n) % n)];
}

// Unlike vertex, this tolerates an empty polygon and wraps only one turn backwards; an index below
// -n gives null. The pointer goes into points and lasts only until that vector changes.
const fw::Point* PolyDecompBayazit::at(int i) const
{
    int n = int(points.size());
    if (n == 0 || i < -n) return nullptr;
    return &points[size_t((i + n) % n)];
}

// A right turn means reflex only while the points run counter-clockwise, so makeCCW must have been
// applied.
bool PolyDecompBayazit::isReflex(int i) const
{
    return !points.empty() && right(vertex(i - 1), vertex(i), vertex(i + 1));
}

// Drops a point that nearly coincides with its successor, so the last of a run of duplicates
// survives. The last point is compared with the first, and a lone point is compared with itself
// and removed. The limit applies to the squared distance.
void PolyDecompBayazit::combineClosePoints()
{
    std::vector<fw::Point> kept;
    int n = int(points.size());
    for (int i = 0; i < n; ++i)
        if (sqdist(vertex(i), vertex(i + 1)) > kEpsilon) kept.push_back(points[size_t(i)]);
    points = std::move(kept);
}

// Keeps a point only if the lines through its two edges intersect; parallel edges mean it is no
// corner. With just two points both edges lie on one line, so both points are dropped.
void PolyDecompBayazit::combineColinearPoints()
{
    std::vector<fw::Point> kept;
    int n = int(points.size());
    for (int i = 0; i < n; ++i)
        if (getIntersection(vertex(i - 1), vertex(i), vertex(i), vertex(i + 1))) kept.push_back(points[size_t(i)]);
    points = std::move(kept);
}

// The lowest point, rightmost among equals, is an extreme point of the polygon, so its corner is
// convex and its turn direction is that of the whole ring. Anything but a left turn there reverses
// the order.
void PolyDecompBayazit::makeCCW()
{
    int n = int(points.size());
    if (n == 0) return;
    int b = 0;
    for (int i = 1; i < n; ++i) {
        const fw::Point& p = points[size_t(i)];
        const fw::Point& best = points[size_t(b)];
        if (p.y < best.y || (p.y == best.y && p.x > best.x)) b = i;
    }
    if (!left(vertex(b - 1), vertex(b), vertex(b + 1))) std::reverse(points.begin(), points.end());
}

// Takes the points from lower to upper inclusive, running past the end when lower is not below
// upper: with 5 points, 3 to 1 gives 3, 4, 0, 1. Equal indexes give the whole ring with the start
// repeated at the end. The constructor then cleans the range, so the result may hold fewer points.
std::shared_ptr<PolyDecompBayazit> PolyDecompBayazit::polyFromRange(int lower, int upper) const
{
    std::vector<fw::Point> range;
    int n = int(points.size());
    if (n > 0) {
        lower = std::clamp(lower, 0, n - 1);
        upper = std::clamp(upper, 0, n - 1);
        if (lower < upper) {
            range.assign(points.begin() + lower, points.begin() + upper + 1);
        } else {
            range.assign(points.begin() + lower, points.end());
            range.insert(range.end(), points.begin(), points.begin() + upper + 1);
        }
    }
    return std::make_shared<PolyDecompBayazit>(std::move(range));
}

void PolyDecompBayazit::decompose(const fw::Callable& callback)
{
    // A shared receiver that is already convex is itself passed to the callback, not a copy.
    auto self = std::dynamic_pointer_cast<PolyDecompBayazit>(weak_from_this().lock());
    if (!self) { // not shared: the callback gets a shared copy
        self = std::make_shared<PolyDecompBayazit>();
        // Assigned after construction so that the points are taken as they are, without the
        // constructor's cleaning.
        self->points = points;
    }
    decomposePiece(std::move(self), callback.value);
}

// The second piece of each cut is handled by the loop rather than by a
// nested call, so the nesting only follows smaller pieces (at most about
// log2 n deep) and a finished piece is released before the next is cut.
void PolyDecompBayazit::decomposePiece(std::shared_ptr<PolyDecompBayazit> poly, const fw::Dynamic& callback)
{
    // Captures poly by reference, so it reports the piece the loop is currently working on.
    auto deliverUncut = [&](const char* why) {
        fw::trace(fw::Pos{"PolyDecompBayazit", __LINE__},
                  std::string("Polygon decomposition: ") + why + "; a piece of " +
                      std::to_string(poly->points.size()) + " points is delivered uncut.");
        callback(poly);
    };
    for (;;) {
        const PolyDecompBayazit& p = *poly;
        const int n = int(p.points.size());
        // Fewer than three points enclose no area; such a piece ends without a callback.
        if (n < 3) return;
        int i = 0;
        while (i < n && !p.isReflex(i)) ++i;
        if (i == n) { // convex
            callback(poly);
            return;
        }

        // The nearest hits of the two extended edges at i on the other edges.
        const fw::Point &prev = p.vertex(i - 1), &cur = p.vertex(i), &next = p.vertex(i + 1);
        // In the L shape (0,0), (2,0), (2,1), (1,1), (1,2), (0,2), vertex 3 is reflex. Its
        // extended edges hit (0,1) and (1,0), and both indexes become 0. The cut therefore runs to
        // vertex 0, giving the pieces 3, 4, 5, 0 and 0, 1, 2, 3.
        double lowerDist = kMaxDistance, upperDist = kMaxDistance;
        int lowerIndex = 0, upperIndex = 0;
        std::optional<fw::Point> lowerPoint, upperPoint;
        for (int j = 0; j < n; ++j) {
            // The edge from j - 1 to j must cross the line from prev through cur. The index kept
            // is the vertex just after the hit.
            if (left(prev, cur, p.vertex(j)) && rightOn(prev, cur, p.vertex(j - 1))) {
                auto hit = getIntersection(prev, cur, p.vertex(j), p.vertex(j - 1));
                // The intersection is of infinite lines, so this keeps only hits beyond cur, not
                // those back towards prev.
                if (hit && right(next, cur, *hit)) {
                    double d = sqdist(cur, *hit);
                    if (d < lowerDist) {
                        lowerDist = d;
                        lowerPoint = hit;
                        lowerIndex = j;
                    }
                }
            }
            // The mirror case for the line from next through cur. Here the index kept is the
            // vertex just before the hit, so lowerIndex to upperIndex spans the vertices between
            // the two hits.
            if (left(next, cur, p.vertex(j + 1)) && rightOn(next, cur, p.vertex(j))) {
                auto hit = getIntersection(next, cur, p.vertex(j), p.vertex(j + 1));
                if (hit && left(prev, cur, *hit)) {
                    double d = sqdist(cur, *hit);
                    if (d < upperDist) {
                        upperDist = d;
                        upperPoint = hit;
                        upperIndex = j;
                    }
                }
            }
        }
        if (!lowerPoint && !upperPoint) return deliverUncut("no cut found at a reflex vertex");
        // A hit on one side only: cut from i straight to that hit.
        if (!lowerPoint) {
            // Makes the indexes adjacent, so the next test takes the midpoint branch, and the
            // midpoint of two equal points is the hit itself.
            lowerIndex = (upperIndex + 1) % n;
            lowerPoint = upperPoint;
        } else if (!upperPoint) {
            // Adding n keeps the index from going negative: with n = 6, lowerIndex 0 gives 5.
            upperIndex = (lowerIndex + n - 1) % n;
            upperPoint = lowerPoint;
        }

        std::shared_ptr<PolyDecompBayazit> lower, upper;
        if (lowerIndex == (upperIndex + 1) % n) {
            // No vertex between the hits: cut to the point between them.
            fw::Point s{(lowerPoint->x + upperPoint->x) * 0.5, (lowerPoint->y + upperPoint->y) * 0.5};
            lower = p.polyFromRange(i, upperIndex);
            upper = p.polyFromRange(lowerIndex, i);
            // The new point is appended after the constructor's cleaning and closes each ring
            // between its last and first vertex.
            lower->points.push_back(s);
            upper->points.push_back(s);
        } else {
            // Cut to the nearest vertex between the hits that i can see.
            int last = upperIndex < lowerIndex ? upperIndex + n : upperIndex;
            double closestDist = kMaxDistance;
            int closestIndex = 0;
            // The index may run past n so that a span across the end stays in one loop; it is
            // reduced again when stored.
            for (int j = lowerIndex; j <= last; ++j) {
                const fw::Point& v = p.vertex(j);
                // Within this wedge the cut divides the reflex corner at i into two angles of at
                // most 180 degrees.
                if (leftOn(prev, cur, v) && rightOn(next, cur, v)) {
                    double d = sqdist(cur, v);
                    if (d < closestDist) {
                        closestDist = d;
                        closestIndex = j % n;
                    }
                }
            }
            lower = p.polyFromRange(i, closestIndex);
            upper = p.polyFromRange(closestIndex, i);
        }

        // A cut that leaves a piece as large as its parent would repeat forever.
        if (int(lower->points.size()) >= n || int(upper->points.size()) >= n)
            return deliverUncut("a cut did not make the piece smaller");
        bool lowerFirst = lower->points.size() < upper->points.size();
        decomposePiece(lowerFirst ? lower : upper, callback);
        // Replacing poly may free the old piece, leaving p and the references into it invalid; the
        // next pass binds them anew.
        poly = lowerFirst ? std::move(upper) : std::move(lower);
    }
}

// Twice the signed area of the triangle, positive when a, b, c turn counter-clockwise with y
// pointing up: (0,0), (1,0), (0,1) gives 1.
double PolyDecompBayazit::area(const fw::Point& a, const fw::Point& b, const fw::Point& c)
{
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

double PolyDecompBayazit::sqdist(const fw::Point& a, const fw::Point& b)
{
    double dx = b.x - a.x, dy = b.y - a.y;
    return dx * dx + dy * dy;
}

// Solves the two line equations a*x + b*y = c by Cramer's rule. The lines are infinite, so the
// point may lie outside both segments. For (0,0)-(2,2) and (0,2)-(2,0), det is -8 and the result
// is (1,1).
std::optional<fw::Point> PolyDecompBayazit::getIntersection(const fw::Point& p1, const fw::Point& p2,
                                                            const fw::Point& q1, const fw::Point& q2)
{
    double a1 = p2.y - p1.y, b1 = p1.x - p2.x, c1 = a1 * p1.x + b1 * p1.y;
    double a2 = q2.y - q1.y, b2 = q1.x - q2.x, c2 = a2 * q1.x + b2 * q1.y;
    double det = a1 * b2 - a2 * b1;
    // The negated comparison also rejects a determinant that is not a number. Since det grows with
    // both segment lengths, very short segments can count as parallel too.
    if (!(std::fabs(det) > kEpsilon)) return std::nullopt;
    return fw::Point{(b2 * c1 - b1 * c2) / det, (a1 * c2 - a2 * c1) / det};
}

// ---- by name: points are objects with fields x and y ----------------------------------------

namespace {
using Args = std::span<const fw::Dynamic>;
const fw::Dynamic& arg(Args a, size_t i) { return fw::detail::argAt(a, i); }
fw::Point pointOf(const fw::Dynamic& d) { return {d.field("x").toFloat(), d.field("y").toFloat()}; }
fw::Dynamic dynamicOf(const fw::Point& p) { return fw::Dynamic(fw::newAnon({{"x", p.x}, {"y", p.y}})); }
fw::Dynamic dynamicOf(const fw::Point* p) { return p ? dynamicOf(*p) : fw::Dynamic(); }
std::vector<fw::Point> pointsOf(const fw::Dynamic& d)
{
    std::vector<fw::Point> pts;
    if (d.isNull()) return pts;
    for (const auto& e : *d.asArray()) pts.push_back(pointOf(e));
    return pts;
}
fw::ArrayPtr arrayOf(const std::vector<fw::Point>& pts)
{
    auto out = fw::newArray();
    for (const auto& p : pts) out->push_back(dynamicOf(p));
    return out;
}
} // namespace

const fw::ClassInfo& PolyDecompBayazit::staticClassInfo()
{
    using P = PolyDecompBayazit;
    static const fw::ClassInfo info = [] {
        fw::ClassInfo ci =
            fw::ClassBuilder<P>("com.brisane.utils.PolyDecompBayazit", &fw::Object::staticClassInfo())
                .factory([](Args a) -> std::shared_ptr<fw::Object> { return std::make_shared<P>(pointsOf(arg(a, 0))); })
                .method("combineColinearPoints", &P::combineColinearPoints)
                .method("combineClosePoints", &P::combineClosePoints)
                .rawMethod("at", [](P& self, Args a) { return dynamicOf(self.at(arg(a, 0).toInt())); }, 1)
                .method("isReflex", &P::isReflex)
                .method("polyFromRange", &P::polyFromRange)
                .method("decompose", &P::decompose)
                .method("makeCCW", &P::makeCCW)
                .build();
        fw::FieldInfo f;
        // Reading builds a new array, so changing that array leaves the polygon alone until it is
        // assigned back.
        f.get = [](fw::Object& o) { return fw::Dynamic(arrayOf(static_cast<P&>(o).points)); };
        // Assignment skips the constructor's cleaning; the caller must run the combine methods and
        // makeCCW if the new points need them.
        f.set = [](fw::Object& o, const fw::Dynamic& v) { static_cast<P&>(o).points = pointsOf(v); };
        ci.addField("points", std::move(f));
        auto fn = [&ci](const char* name, int arity, std::function<fw::Dynamic(Args)> call) {
            fw::StaticInfo s;
            s.call = std::move(call);
            s.arity = arity;
            ci.addStatic(name, std::move(s));
        };
        // Wraps a three-point turn test as a static function. The pointer t is captured by value
        // because the stored call outlives this helper.
        auto test = [&fn](const char* name, bool (*t)(const fw::Point&, const fw::Point&, const fw::Point&)) {
            fn(name, 3, [t](Args a) -> fw::Dynamic {
                return t(pointOf(arg(a, 0)), pointOf(arg(a, 1)), pointOf(arg(a, 2)));
            });
        };
        fn("area", 3, [](Args a) -> fw::Dynamic {
            return area(pointOf(arg(a, 0)), pointOf(arg(a, 1)), pointOf(arg(a, 2)));
        });
        test("left", &P::left);
        test("leftOn", &P::leftOn);
        test("right", &P::right);
        test("rightOn", &P::rightOn);
        fn("sqdist", 2, [](Args a) -> fw::Dynamic { return sqdist(pointOf(arg(a, 0)), pointOf(arg(a, 1))); });
        fn("getIntersection", 4, [](Args a) -> fw::Dynamic {
            auto p = getIntersection(pointOf(arg(a, 0)), pointOf(arg(a, 1)), pointOf(arg(a, 2)), pointOf(arg(a, 3)));
            return p ? dynamicOf(*p) : fw::Dynamic();
        });
        return ci;
    }();
    return info;
}

} // namespace brisane
