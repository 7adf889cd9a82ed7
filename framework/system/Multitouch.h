#pragma once
// What the platform reports of touch input: whether a touch screen is
// there, and how touches are delivered (as touch points, or as gestures).

#include <optional>

namespace fw {

enum class MultitouchInputMode { NONE, TOUCH_POINT, GESTURE };

class Multitouch {
public:
    // True when the platform has a touch device, so the application
    // dispatches TouchEvents to the stage.
    static bool supportsTouchEvents();
    static MultitouchInputMode inputMode;
    // Tests: claim touch support (or its absence) whatever the platform has;
    // nullopt asks the platform again.
    static void overrideSupport(std::optional<bool> supported);
};

} // namespace fw
