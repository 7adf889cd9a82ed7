#pragma once
// A gamepad input changed: an axis moved, the d-pad (reported as hat 0)
// moved, or a button went down or up. Dispatched to the stage by Gamepad.

#include <string>
#include <vector>

#include "framework/display/Event.h"

namespace fw {

class JoystickEvent : public Event {
    FW_CLASS_INFO
public:
    explicit JoystickEvent(std::string type, int device = 0, int id = 0)
        : Event(std::move(type)), device(device), id(id) {}

    int device = 0;           // the pad's number: 0 for the first pad connected, reused after a removal
    int id = 0;               // the button, hat or axis number
    double x = 0, y = 0;      // hat position, -1, 0 or +1 (left/up negative)
    double z = 0;             // unused, 0
    std::vector<double> axis; // every axis of the pad, -1 to 1 ("axisMove" only)

    static inline const std::string AXIS_MOVE = "axisMove";
    static inline const std::string BALL_MOVE = "ballMove"; // never sent: pads have no balls
    static inline const std::string HAT_MOVE = "hatMove";
    static inline const std::string BUTTON_DOWN = "buttonDown";
    static inline const std::string BUTTON_UP = "buttonUp";
};

} // namespace fw
