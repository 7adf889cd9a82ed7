#pragma once
// The ground the coin-dodging matches are played on, shared by the arena
// scene scripts: a random, symmetric row of blocks for the ground arenas,
// and for the sky arenas scrolling backgrounds, a speed-up and a stream of
// obstacles from the right edge, recycled once they have left the scene.

#include <array>

namespace brisane {
class SceneScript;
}

namespace scripts::coin_dodge {

inline constexpr int ROWS = 4;
inline constexpr double BLOCK_Y = 160;
// Places of a row, left to right; a pair (first and last, and so on) always
// holds the same block type.
inline constexpr std::array<int, 6> BLOCK_X = {20, 100, 140, 220, 260, 340};
// The block types of each row (0: no block).
inline constexpr std::array<std::array<int, 6>, ROWS> BLOCK_ROWS = {{
    {47, 58, 56, 56, 58, 47},
    {47, 56, 62, 62, 56, 47},
    {0, 58, 0, 0, 58, 0},
    {47, 47, 47, 47, 47, 47},
}};

// Picks a row (1 to 4) into `row`, announced as "_Block1", and builds it.
void buildGroundArena(brisane::SceneScript& script, double& row);

// The obstacle types of the sky arena's rolls 1 to 9 (a roll of 10 sends none).
inline constexpr std::array<int, 9> OBSTACLES = {47, 56, 58, 58, 62, 64, 66, 68, 70};
inline constexpr int OBSTACLE_GROUP = 1;
inline constexpr double OBSTACLE_X = 400, OBSTACLE_Y = 160, OBSTACLE_SPEED = -5;
inline constexpr int STREAM_START_MS = 4500, STREAM_MS = 800, SPEED_UP_MS = 6000, RECYCLE_MS = 5000;

// Starts the sky arena; `layout` is the script's "_Layout", rolled each step.
void startSkyArena(brisane::SceneScript& script, double& layout);

} // namespace scripts::coin_dodge
