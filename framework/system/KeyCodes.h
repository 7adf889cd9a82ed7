#pragma once
// The game's key codes (the framework's keyboard codes) and their SDL keys.
// Letters 65-90, digits 48-57, keypad digits 96-105, arrows left 37, up 38,
// right 39, down 40, space 32, shift 16, control 17, alt 18, enter 13,
// escape 27, backspace 8, tab 9, F1-F12 112-123, punctuation 186-222.

#include <cstdint>

namespace fw {

class KeyCodes {
public:
    // The key code of an SDL key (SDL_Keycode), or 0 when the game has none for it.
    static int fromSDL(int32_t sdlKey);
    // The character an SDL key types (shift gives capitals), or 0 when none.
    static int charCode(int32_t sdlKey, bool shift);

    static constexpr int BACKSPACE = 8, TAB = 9, ENTER = 13, SHIFT = 16, CONTROL = 17, ALT = 18, ESCAPE = 27,
                         SPACE = 32, LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40, F1 = 112;
};

} // namespace fw
