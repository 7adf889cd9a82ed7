/*
 * Maps SDL key values to the game's key codes and to character codes. The key code names the key
 * whatever shift does, while the character code follows shift for letters; both use 0 for no
 * match.
 */
#include "framework/system/KeyCodes.h"

#include <SDL.h>

#include <unordered_map>

namespace fw {

int KeyCodes::fromSDL(int32_t key)
{
    // SDL's letter keys have the lower-case character values, so C (99) becomes 65 + 2 = 67.
    if (key >= SDLK_a && key <= SDLK_z) return 65 + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return 48 + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + (key - SDLK_F1);
    // SDL places keypad 0 after keypad 9, so it cannot join this run and has its own table entry.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 97 + (key - SDLK_KP_1);
    static const std::unordered_map<int32_t, int> table = {
        {SDLK_BACKSPACE, 8},     {SDLK_TAB, 9},           {SDLK_RETURN, 13},      {SDLK_KP_ENTER, 13},
        {SDLK_LSHIFT, 16},       {SDLK_RSHIFT, 16},       {SDLK_LCTRL, 17},       {SDLK_RCTRL, 17},
        {SDLK_LALT, 18},         {SDLK_RALT, 18},         {SDLK_PAUSE, 19},       {SDLK_CAPSLOCK, 20},
        {SDLK_ESCAPE, 27},       {SDLK_SPACE, 32},        {SDLK_PAGEUP, 33},      {SDLK_PAGEDOWN, 34},
        {SDLK_END, 35},          {SDLK_HOME, 36},         {SDLK_LEFT, 37},        {SDLK_UP, 38},
        {SDLK_RIGHT, 39},        {SDLK_DOWN, 40},         {SDLK_INSERT, 45},      {SDLK_DELETE, 46},
        {SDLK_KP_0, 96},         {SDLK_KP_MULTIPLY, 106}, {SDLK_KP_PLUS, 107},    {SDLK_KP_MINUS, 109},
        {SDLK_KP_PERIOD, 110},   {SDLK_KP_DIVIDE, 111},   {SDLK_SEMICOLON, 186},  {SDLK_EQUALS, 187},
        {SDLK_COMMA, 188},       {SDLK_MINUS, 189},       {SDLK_PERIOD, 190},     {SDLK_SLASH, 191},
        {SDLK_BACKQUOTE, 192},   {SDLK_LEFTBRACKET, 219}, {SDLK_BACKSLASH, 220},  {SDLK_RIGHTBRACKET, 221},
        {SDLK_QUOTE, 222},
    };
    auto it = table.find(key);
    return it == table.end() ? 0 : it->second;
}

int KeyCodes::charCode(int32_t key, bool shift)
{
    if (key >= SDLK_a && key <= SDLK_z) return shift ? key - 32 : key;
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return 13;
    if (key == SDLK_BACKSPACE || key == SDLK_TAB || key == SDLK_ESCAPE) return key;
    // Shift does not matter here: the 1 key gives 49 either way. Delete (127) and keys without a
    // character, such as the arrows, fall through to 0.
    if (key >= 32 && key < 127) return key;
    return 0;
}

} // namespace fw
