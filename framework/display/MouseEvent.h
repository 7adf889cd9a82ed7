#pragma once
// A mouse button, movement or wheel event, dispatched to the stage.

#include "framework/display/Event.h"

namespace fw {

class MouseEvent : public Event {
    FW_CLASS_INFO
public:
    explicit MouseEvent(std::string type, double stageX = 0, double stageY = 0)
        : Event(std::move(type)), stageX(stageX), stageY(stageY) {}

    double stageX = 0;       // pointer position in stage pixels
    double stageY = 0;
    bool buttonDown = false; // the left button is held
    int delta = 0;           // wheel steps, positive away from the user ("mouseWheel" only)

    static inline const std::string MOUSE_DOWN = "mouseDown";
    static inline const std::string MOUSE_UP = "mouseUp";
    static inline const std::string MOUSE_MOVE = "mouseMove";
    static inline const std::string RIGHT_MOUSE_DOWN = "rightMouseDown";
    static inline const std::string RIGHT_MOUSE_UP = "rightMouseUp";
    static inline const std::string MIDDLE_MOUSE_DOWN = "middleMouseDown";
    static inline const std::string MIDDLE_MOUSE_UP = "middleMouseUp";
    static inline const std::string MOUSE_WHEEL = "mouseWheel";
};

} // namespace fw
