#pragma once
// The outlines of the solid cells of a tile grid: closed loops round every
// patch of touching solid cells, for the scene's physics terrain (one
// "wireframe" per loop). A cell is empty, a full square, a slope (a
// triangle that fills the lower half of the cell below its diagonal, rising
// to the right or to the left) or one half of a gentle slope, which rises
// one cell over two: its low half fills the cell below the line from a
// bottom corner to the middle of the far side, its high half below the line
// from the middle of the near side to a top corner. Sides that two solid
// cells share are left out, and points in the middle of a straight side are
// dropped, so a flat floor is one edge however many cells it spans.

#include <vector>

namespace assetgen {

class TileOutlines {
public:
    enum class Shape { None, Square, SlopeUp, SlopeDown, GentleUpLow, GentleUpHigh, GentleDownHigh, GentleDownLow };
    struct Point {
        int x, y;
        bool operator==(const Point&) const = default;
        auto operator<=>(const Point&) const = default;
    };
    // One loop, in pixels: its top-left corner and its points relative to it.
    struct Loop {
        int x, y;
        std::vector<Point> points;
    };

    // The loops of a grid of `cols` x `rows` cells (row-major) of tw x th
    // pixels. Loops run clockwise on screen round solid patches (and the
    // other way round holes); a loop that only touches another at a corner is
    // kept apart from it.
    static std::vector<Loop> trace(const std::vector<Shape>& cells, int cols, int rows, int tw, int th);
};

} // namespace assetgen
