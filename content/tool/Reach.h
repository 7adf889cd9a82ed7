#pragma once
// Where the player can go in a level drawn as grids: a flood fill over the
// cells she can stand in, walk, jump and fall through, from her start and
// through the doors that carry her elsewhere in the scene. The content tool
// refuses a placed actor that no reached cell touches (GridScene.cpp).
//
// The moves, in cells of the grid:
// - she stands in an open cell above a solid one, a slope or a one-way ledge,
//   or in a slope's cell; she walks sideways into open cells, and walking off
//   an edge she falls;
// - a jump lifts her feet up to JUMP_RISE cells and carries her up to
//   JUMP_SIDE cells sideways on the way up (and at its top); falling, she drifts at most one
//   cell sideways per cell fallen, and lands on what holds her;
// - one-way ledges let her through from below and sideways and hold her from
//   above; the top of a solid actor (a block, a crate, a platform) holds her;
// - a lift's track (every cell of it) is reached once the lift is;
// - a door (a pair of doors, a door she walks through sideways) sets her
//   down at its far end once she reaches it.
// Solid cells and the outside of the grid are never entered, so a cavity
// walled in on every side is never reached, however generous the moves.

#include <cstddef>
#include <utility>
#include <vector>

namespace content {

using std::size_t;

class Reach {
public:
    // A full jump of the player: her feet rise 104 pixels, three cells and
    // a bit (a ledge three tiles above the ground is in reach, a wall of
    // four is not), and a jump at a run carries her some 250 pixels across,
    // eight cells, to land at the height she left: six cells of drift on
    // the way up, one a cell on the way down.
    static constexpr int JUMP_RISE = 3;
    static constexpr int JUMP_SIDE = 6;

    enum class Cell : unsigned char { Open, Solid, SlopeUp, SlopeDown, Ledge };

    struct Box {
        int col0 = 0, row0 = 0, col1 = -1, row1 = -1; // inclusive cell range; empty when col1 < col0
        bool empty() const { return col1 < col0 || row1 < row0; }
    };
    // Reaching any cell of `from` (or one next to it) takes her to the
    // cells of `to`: a door sets her down there (she falls from there to
    // what holds her); a lift or a moving platform (`rides`) holds her in
    // every cell of its track, so that she steps off it anywhere.
    struct Link {
        Box from, to;
        bool rides = false;
    };

    Reach(int cols, int rows, std::vector<Cell> cells);

    // The cell holds her as ground does: the top of a solid actor.
    void holds(int col, int row)
    {
        if (inside(col, row)) rides_[size_t(index(col, row))] = 1;
    }
    // Fills from the start cells, following the links; may be called once.
    void fill(const std::vector<std::pair<int, int>>& starts, const std::vector<Link>& links);
    // Whether she reached the cell (column, row).
    bool reached(int col, int row) const;
    // Whether she reached a cell of the box or one next to it (she touches
    // what stands beside her).
    bool touches(const Box& box) const;

private:
    int index(int col, int row) const { return row * cols_ + col; }
    bool inside(int col, int row) const { return col >= 0 && row >= 0 && col < cols_ && row < rows_; }
    Cell at(int col, int row) const { return inside(col, row) ? cells_[size_t(index(col, row))] : Cell::Solid; }
    bool open(int col, int row) const { return inside(col, row) && at(col, row) != Cell::Solid; }
    bool held(int col, int row) const; // something under her (or her slope) holds her
    void push(int col, int row, int rise, int side);

    int cols_, rows_;
    std::vector<Cell> cells_;
    std::vector<unsigned char> visited_; // per state
    std::vector<unsigned char> reached_; // per cell
    std::vector<unsigned char> rides_;   // per cell: a lift's track or an actor's top, which holds her
    std::vector<int> queue_;
};

} // namespace content
