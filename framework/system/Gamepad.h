#pragma once
// Gamepads through SDL's game-controller interface. The application hands
// every SDL event to handleEvent; pads are opened when SDL reports them and
// closed when they go. Each pad gets a device number, the lowest one free,
// so a pad that is unplugged and plugged in again keeps its number.
//
// Changes are dispatched to the given target as JoystickEvents:
//   "axisMove"              an axis moved; `axis` holds all six axes of the
//                           pad (left x, left y, right x, right y, left
//                           trigger, right trigger), -1 to 1, down positive
//   "buttonDown"/"buttonUp" a button, numbered as SDL's controller buttons
//                           (A 0, B 1, X 2, Y 3, back 4, guide 5, start 6, ...)
//   "hatMove"               the d-pad, as hat 0 with x and y of -1, 0 or +1;
//                           d-pad changes that SDL reports together (one
//                           diagonal move) come as one event
// SDL itself releases a pad's buttons and recentres its axes before it
// reports the pad removed, so nothing stays held after an unplug.
// Joysticks that SDL cannot treat as game controllers are not opened.
//
// SDL must be initialised with SDL_INIT_GAMECONTROLLER. The events are
// expected in queue order (SDL_PollEvent); main thread only.

#include <cstdint>

union SDL_Event;

namespace fw {

class EventDispatcher;

class Gamepad {
public:
    // Handles one SDL event; events that are not about game controllers are
    // ignored. Returns true when the event was a game-controller event.
    static bool handleEvent(const SDL_Event& event, EventDispatcher& target);
    // Number of open pads.
    static int count();
    // Closes every pad (shutdown and tests).
    static void closeAll();
};

} // namespace fw
