#pragma once
// The pieces of the world map that progress changes: the placed actors that
// a cleared area moves out of the way (to the scene's width or height, or to
// a fixed x), the layout that reproduces every cleared area at each start,
// the figure's return positions, and the path reveals that change the same
// pieces, with fades, sounds and a shake, the first time.

#include <span>
#include <string>
#include <vector>

namespace scripts::map {

// One piece put somewhere: its x or y set to the scene's width, its height
// or a fixed value.
struct Move {
    enum class Axis { X, Y };
    enum class To { SceneWidth, SceneHeight, Fixed };
    int actor;
    Axis axis;
    To to;
    double value = 0;
};
// Makes the move on the current scene's placed actor.
void apply(const Move& move);

// Rows of the layout: when the flag is in "Game List", the moves, in order.
struct LayoutRow {
    const char* flag;
    std::vector<Move> moves;
};
std::span<const LayoutRow> layoutRows();

// Where the figure comes back, by "Previous Scene".
struct ReturnPosition {
    const char* previousScene;
    double x, y;
};
std::span<const ReturnPosition> returnPositions();

// One action of a path reveal.
struct RevealAction {
    enum class Kind {
        Sound,    // id: played once on the first free channel
        Shake,    // the light shake
        Fade,     // id to alpha value over seconds, linear
        Camera,   // the camera centred on actor id
        FollowOn, // the figure's camera follow switched back on
        Shift,    // move
    };
    Kind kind;
    int id = 0;
    double value = 0, seconds = 0;
    Move move{};
};

// A path reveal: played when "Cutscene" holds its key (and "Game List"
// lacks `unlessFlag`, when one is given).
struct Reveal {
    const char* key;
    const char* unlessFlag;
    bool holdsCamera;                  // the camera follow is switched off for the reveal
    std::vector<RevealAction> early;   // before the figure and the pause menu are stopped
    std::vector<RevealAction> start;   // after
    double delayMs;                    // to the first step
    std::vector<std::vector<RevealAction>> steps; // 2 s apart; the last step follows them
    const char* flag;                  // pushed by the last step
    std::vector<Move> after;           // moves of the last step, after the push
};
std::span<const Reveal> reveals();
// The reveal that "Cutscene" = key calls for with this "Game List", or null.
const Reveal* revealFor(const std::string& key);

} // namespace scripts::map
