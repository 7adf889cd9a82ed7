/*
 * Searches over states rather than cells: a state is a cell together with the rise and sideways
 * drift she has left there. fill() pushes the start cells as falling, then takes states off a
 * stack and pushes the moves that held(), the rise and the drift allow, while push() admits each
 * state once. When the stack runs dry, links whose near end is touched add their far cells and the
 * search goes on. The answers of reached() and touches() come from per-cell marks, so holds() must
 * come before fill(), and fill() before the questions.
 */
#include "content/tool/Reach.h"

#include <algorithm>
#include <utility>

namespace content {

namespace {

// With JUMP_RISE 3 and JUMP_SIDE 6 there are 5 rise values (0 to 3, and 4 for falling) and 7 drift
// values, so 35 states a cell.
constexpr int kRises = Reach::JUMP_RISE + 2; // rise left 0..JUMP_RISE, then "falling"
constexpr int kFalling = Reach::JUMP_RISE + 1;
constexpr int kSides = Reach::JUMP_SIDE + 1;

} // namespace

Reach::Reach(int cols, int rows, std::vector<Cell> cells)
    : cols_(cols), rows_(rows), cells_(std::move(cells)),
      visited_(size_t(cols) * size_t(rows) * kRises * kSides, 0), reached_(size_t(cols) * size_t(rows), 0),
      rides_(size_t(cols) * size_t(rows), 0)
{
    // Makes the cells match the grid's size: missing ones at the end become open, surplus ones are
    // dropped.
    cells_.resize(size_t(cols) * size_t(rows), Cell::Open);
}

bool Reach::held(int col, int row) const
{
    if (!open(col, row)) return false;
    const Cell here = at(col, row);
    if (here == Cell::SlopeUp || here == Cell::SlopeDown || rides_[size_t(index(col, row))]) return true;
    return inside(col, row + 1) && at(col, row + 1) != Cell::Open;
}

void Reach::push(int col, int row, int rise, int side)
{
    if (!open(col, row)) return;
    // Packs the state into one number, which fill() takes apart in reverse. Cell 10, falling (4),
    // drift 0 gives (10 * 5 + 4) * 7 + 0 = 378; back again, 378 % 7 = 0, 54 % 5 = 4 and 54 / 5 =
    // 10.
    const size_t state = (size_t(index(col, row)) * kRises + size_t(rise)) * kSides + size_t(side);
    if (visited_[state]) return;
    visited_[state] = 1;
    reached_[size_t(index(col, row))] = 1;
    queue_.push_back(int(state));
}

void Reach::fill(const std::vector<std::pair<int, int>>& starts, const std::vector<Link>& links)
{
    for (const auto& [col, row] : starts) push(col, row, kFalling, 0);
    std::vector<bool> used(links.size(), false);
    for (;;) {
        while (!queue_.empty()) {
            const int state = queue_.back();
            queue_.pop_back();
            const int side = state % kSides, rise = state / kSides % kRises, cell = state / kSides / kRises;
            const int col = cell % cols_, row = cell / cols_;
            if (held(col, row)) {
                // Standing: she walks either way (off an edge she falls) or jumps.
                push(col, row, JUMP_RISE, JUMP_SIDE);
                for (int dc : {-1, 1}) {
                    if (!open(col + dc, row)) continue;
                    if (held(col + dc, row)) push(col + dc, row, JUMP_RISE, JUMP_SIDE);
                    else push(col + dc, row, kFalling, 0);
                }
            }
            if (rise == kFalling) {
                // Down, or down and one across; a ledge holds her from above.
                for (int dc : {0, -1, 1}) {
                    // A slanting fall needs the cell beside her open too, or she would slip
                    // through the corner between two solid cells.
                    if (dc != 0 && !open(col + dc, row)) continue;
                    if (open(col + dc, row + 1) && at(col + dc, row + 1) != Cell::Ledge)
                        push(col + dc, row + 1, kFalling, 0);
                }
                continue;
            }
            // In a jump: on up, across while the drift lasts, or falling from here.
            if (rise > 0) push(col, row - 1, rise - 1, side);
            if (side > 0)
                for (int dc : {-1, 1}) push(col + dc, row, rise, side - 1);
            push(col, row, kFalling, 0);
        }
        bool more = false;
        for (size_t i = 0; i < links.size(); ++i) {
            if (used[i] || !touches(links[i].from)) continue;
            // Each link is followed once, so the outer loop ends at the latest one round after the
            // last link is used.
            used[i] = more = true;
            const Box& to = links[i].to;
            for (int r = to.row0; r <= to.row1; ++r)
                for (int c = to.col0; c <= to.col1; ++c) {
                    if (!open(c, r)) continue;
                    if (links[i].rides) rides_[size_t(index(c, r))] = 1;
                    push(c, r, links[i].rides ? JUMP_RISE : kFalling, links[i].rides ? JUMP_SIDE : 0);
                }
        }
        if (!more) return;
    }
}

bool Reach::reached(int col, int row) const { return inside(col, row) && reached_[size_t(index(col, row))]; }

bool Reach::touches(const Box& box) const
{
    if (box.empty()) return false;
    // The part of the box and its rim inside the grid (an actor past the edge touches its cells).
    const int r0 = std::max(box.row0 - 1, 0), r1 = std::min(box.row1 + 1, rows_ - 1);
    const int c0 = std::max(box.col0 - 1, 0), c1 = std::min(box.col1 + 1, cols_ - 1);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (reached(c, r)) return true;
    return false;
}

} // namespace content
