#pragma once
// A key pressed or released, dispatched to the stage.

#include "framework/display/Event.h"

namespace fw {

class KeyboardEvent : public Event {
    FW_CLASS_INFO
public:
    explicit KeyboardEvent(std::string type, int keyCode = 0, int charCode = 0)
        : Event(std::move(type)), keyCode(keyCode), charCode(charCode) {}

    int keyCode = 0;       // the game's key code (letters 65-90, arrows 37-40; see KeyCodes)
    int charCode = 0;      // the character typed, or 0
    bool shiftKey = false; // shift held
    bool ctrlKey = false;  // control held
    bool altKey = false;   // alt held

    static inline const std::string KEY_DOWN = "keyDown"; // a key went down (repeats while held)
    static inline const std::string KEY_UP = "keyUp";     // a key went up
};

} // namespace fw
