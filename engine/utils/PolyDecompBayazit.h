#pragma once
// Splits a simple polygon into convex pieces (Bayazit's decomposition): cut
// at the first reflex vertex, either to the nearest suitable vertex or to a
// new point between the two hits of its extended edges, and recurse on the
// two halves, smaller half first. The scene loader builds polygon regions
// and terrain from the pieces.
//
// The constructor cleans the vertex list (repeated neighbours, then
// straight-through vertices) and turns it counter-clockwise in a frame whose
// y axis points up. Decomposition always ends: a cut that does not give two
// smaller pieces, or a reflex vertex with no cut at all (self-crossing or
// numerically degenerate input), delivers the piece uncut with a trace.

#include <memory>
#include <optional>
#include <vector>

#include "framework/display/Point.h"
#include "framework/rt/Dynamic.h"
#include "framework/rt/Object.h"
#include "framework/rt/Reflect.h"

namespace brisane {

class PolyDecompBayazit : public fw::Object {
    FW_CLASS_INFO
public:
    static constexpr double kEpsilon = 2.2250738585072014e-308; // tolerance of every test against zero
    static constexpr double kMaxDistance = 1.7976931348623157e308;

    std::vector<fw::Point> points; // vertices in order; the last connects to the first

    // Keeps a copy of the points, then cleans and orients it.
    explicit PolyDecompBayazit(std::vector<fw::Point> points = {});

    void combineColinearPoints();
    void combineClosePoints();
    // The vertex at (i + n) mod n; null below -n or on an empty list.
    const fw::Point* at(int i) const;
    bool isReflex(int i) const;
    // points[lower .. upper], wrapping past the end when lower >= upper; cleaned and oriented.
    std::shared_ptr<PolyDecompBayazit> polyFromRange(int lower, int upper) const;
    // Calls callback(piece) for every convex piece, depth first. A null
    // callback throws when the first piece is delivered.
    void decompose(const fw::Callable& callback);
    void makeCCW();

    static double area(const fw::Point& a, const fw::Point& b, const fw::Point& c); // twice the signed area
    static bool left(const fw::Point& a, const fw::Point& b, const fw::Point& c) { return area(a, b, c) > 0; }
    static bool leftOn(const fw::Point& a, const fw::Point& b, const fw::Point& c) { return area(a, b, c) >= 0; }
    static bool right(const fw::Point& a, const fw::Point& b, const fw::Point& c) { return area(a, b, c) < 0; }
    static bool rightOn(const fw::Point& a, const fw::Point& b, const fw::Point& c) { return area(a, b, c) <= 0; }
    static double sqdist(const fw::Point& a, const fw::Point& b);
    // The crossing of the infinite lines p1p2 and q1q2; none when parallel.
    static std::optional<fw::Point> getIntersection(const fw::Point& p1, const fw::Point& p2, const fw::Point& q1,
                                                    const fw::Point& q2);

private:
    const fw::Point& vertex(int i) const; // wrapping access on a non-empty list
    static void decomposePiece(std::shared_ptr<PolyDecompBayazit> poly, const fw::Dynamic& callback);
};

} // namespace brisane
