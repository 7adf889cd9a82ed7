#pragma once
// The parsed form of a gamepad id text: "0, 3" (device 0, button 3),
// "0, +axis 1", "1, -axis 0", "0, up hat" (also left, right, down).
//
// `a` holds the device, the kind, then for an axis its number and direction
// (+1/-1), for a hat its axis (0 horizontal, 1 vertical) and direction
// (left/up -1, right/down +1), for a button its number.

#include <memory>
#include <string>
#include <vector>

#include "framework/rt/Object.h"

namespace brisane {

class JoystickButton : public fw::Object {
    FW_CLASS_INFO
public:
    // Positions in `a` and kinds. Readable and writable by name; the engine
    // itself works with the fixed values below.
    static int DEVICE, TYPE, UP, DOWN, LEFT, RIGHT, AXIS, HAT, BUTTON, BALL;
    static constexpr int kDevice = 0, kType = 1;
    static constexpr int kAxis = 0, kHat = 1, kButton = 2;

    std::string id;
    std::vector<int> a;

    static std::shared_ptr<JoystickButton> fromID(const std::string& id);
    bool equals(const std::shared_ptr<JoystickButton>& other) const { return other && other->id == id; }

    int device() const { return a.empty() ? 0 : a[0]; }
    int kind() const { return a.size() > 1 ? a[1] : -1; }
};

} // namespace brisane
