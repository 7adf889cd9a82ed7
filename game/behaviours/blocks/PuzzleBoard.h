#pragma once
// The falling-block puzzle's board: its six columns, the actor types of its
// pieces, the puzzle-block group and the speed every mover takes from the
// game attribute "Puzzle Game Speed".

#include <array>

namespace scripts::puzzle {

inline constexpr std::array<double, 6> COLUMNS = {140, 160, 180, 200, 220, 240};
inline constexpr double ROW_Y = 200;  // where a new row of dummy blocks appears
inline constexpr double REAL_Y = 180; // a dummy at or above this turns real here
inline constexpr double ROW_PITCH = 20;
inline constexpr double PIECE_X = 170, PIECE_Y = -10;

inline constexpr int BLOCK_GROUP = 19;
inline constexpr int DUMMY = 1122, PIECE = 1084, WISP = 1126, SIX_BLOCK = 1116, BANNER = 1051;
inline constexpr int RIGHT_SENSOR = 1128, LEFT_SENSOR = 1130;
inline constexpr int START_JINGLE = 1050;
// The real block of each kind, 1 to 5.
inline constexpr std::array<int, 5> KIND_TYPES = {1064, 1112, 1118, 1120, 1114};

// The real block type of a kind; 0 for a kind outside 1 to 5.
int kindType(double kind);
// "Puzzle Game Speed" as a finite number; 0 when missing, not a number or
// not finite, so that no mover is ever given an endless velocity.
double speed();
// A row of six dummy blocks at y 200, on the top layer.
void createDummyRow();

} // namespace scripts::puzzle
