#pragma once
// Key-code constants and the display name of a key code.

#include <string>

#include "framework/rt/Object.h"

namespace brisane {

class Key : public fw::Object {
    FW_CLASS_INFO
public:
    static constexpr int ANY = -1;
    static constexpr int BACKSPACE = 8;
    static constexpr int TAB = 9;
    static constexpr int ENTER = 13;
    static constexpr int SHIFT = 16;
    static constexpr int CONTROL = 17;
    static constexpr int CAPS_LOCK = 20;
    static constexpr int ESCAPE = 27;
    static constexpr int SPACE = 32;
    static constexpr int PAGE_UP = 33;
    static constexpr int PAGE_DOWN = 34;
    static constexpr int END = 35;
    static constexpr int HOME = 36;
    static constexpr int LEFT = 37;
    static constexpr int UP = 38;
    static constexpr int RIGHT = 39;
    static constexpr int DOWN = 40;
    static constexpr int INSERT = 45;
    static constexpr int DELETE = 46;
    static constexpr int DIGIT_0 = 48; // DIGIT_0 + n for n in 0..9
    static constexpr int NUMPAD_0 = 96; // NUMPAD_0 + n for n in 0..9
    static constexpr int NUMPAD_MULTIPLY = 106;
    static constexpr int NUMPAD_ADD = 107;
    static constexpr int NUMPAD_ENTER = 108;
    static constexpr int NUMPAD_SUBTRACT = 109;
    static constexpr int NUMPAD_DECIMAL = 110;
    static constexpr int NUMPAD_DIVIDE = 111;
    // The letter constants run from A = 97 to Z = 122, sharing codes with
    // NUMPAD_1..9 and F1..F11; the game's own bindings use 65 to 90.
    static constexpr int A = 97;
    static constexpr int Z = 122;
    static constexpr int F1 = 112; // F1 + n - 1 for Fn, n in 1..15
    static constexpr int LEFT_SQUARE_BRACKET = 219;
    static constexpr int RIGHT_SQUARE_BRACKET = 221;

    // The display name of a key code: "a".."z" for 97..122, "F12".."F15",
    // "NUMPAD 0", the named keys, else the one character with that code.
    static std::string nameOfKey(int code);
};

} // namespace brisane
