/*
 * Gives the display name of a key code and makes that lookup callable by name. The ranges are
 * tested before the single codes, and a code that matches neither becomes a one-character string
 * or an empty one.
 */
#include "engine/input/Key.h"

#include "framework/rt/Reflect.h"

namespace brisane {

const fw::ClassInfo& Key::staticClassInfo()
{
    // Only nameOfKey is reachable by name; the constants are not.
    static const fw::ClassInfo info = fw::ClassBuilder<Key>("com.brisane.Key", &fw::Object::staticClassInfo())
                                          .ctor()
                                          .staticMethod("nameOfKey", &Key::nameOfKey)
                                          .build();
    return info;
}

std::string Key::nameOfKey(int code)
{
    // The order of these range tests matters because the ranges overlap, and the letters win: 100
    // gives "d" and 112 gives "p". With the letters tested later, both names would change.
    if (code >= 97 && code <= 122) return std::string(1, char(code));
    // Code 123 gives 123 - 111 = 12, so "F12".
    if (code >= 112 && code <= 126) return std::string("F").append(std::to_string(code - 111));
    if (code >= 96 && code <= 105) return std::string("NUMPAD ").append(std::to_string(code - 96));
    switch (code) {
    case 8: return "BACKSPACE";
    case 9: return "TAB";
    case 13: return "ENTER";
    case 16: return "SHIFT";
    case 17: return "CONTROL";
    case 20: return "CAPS LOCK";
    case 27: return "ESCAPE";
    case 32: return "SPACE";
    case 33: return "PAGE UP";
    case 34: return "PAGE DOWN";
    case 35: return "END";
    case 36: return "HOME";
    case 37: return "LEFT";
    case 38: return "UP";
    case 39: return "RIGHT";
    case 40: return "DOWN";
    case 45: return "INSERT";
    case 46: return "DELETE";
    case 106: return "NUMPAD MULTIPLY";
    case 107: return "NUMPAD ADD";
    case 108: return "NUMPAD ENTER";
    case 109: return "NUMPAD SUBTRACT";
    case 110: return "NUMPAD DECIMAL";
    case 111: return "NUMPAD DIVIDE";
    default: break;
    }
    // The one 8-bit character with that code; no character outside 0..255.
    if (code < 0 || code > 255) return {};
    // Code 65 gives "A" and 48 gives "0". From 128 up the result is a single raw byte, not a UTF-8
    // sequence.
    return std::string(1, char(code));
}

} // namespace brisane
