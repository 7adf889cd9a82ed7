#pragma once
// What the towns, stores and hubs share: the ways out under black circle
// transitions (the engine ignores a switch asked for while another runs)
// and the menu cursors that step 30 pixels a row.

#include <functional>
#include <initializer_list>
#include <memory>

namespace brisane {
class Actor;
}

namespace scripts {

inline constexpr int MUSIC_CHANNEL = 1;
inline constexpr double MENU_ROW = 30;
inline constexpr int CURSOR_DOWN_SOUND = 858, CURSOR_UP_SOUND = 859;

// Switches to the scene under a black circle out and a black circle in.
void switchWithCircles(int sceneID, double leaveSeconds, double enterSeconds);

// Moves the cursor `by` pixels down (up when negative) and plays its sound,
// when `mayMove` accepts the cursor's rounded y; nothing otherwise.
void stepCursor(const std::shared_ptr<brisane::Actor>& cursor, double by, const std::function<bool(double)>& mayMove);

// A walker's x velocity by its animation: the first pace whose animation
// is the walker's current one sets it; any other animation leaves it.
struct Pace {
    const char* animation;
    double xVelocity;
};
void paceByAnimation(const std::shared_ptr<brisane::Actor>& walker, std::initializer_list<Pace> paces);

} // namespace scripts
