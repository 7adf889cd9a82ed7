/*
 * Checks the names given to key codes, above all which rule wins when several could apply, and
 * what reflection exposes of Key.
 */
#include <gtest/gtest.h>

#include "engine/input/Key.h"
#include "framework/rt/Dynamic.h"

using brisane::Key;

TEST(Key, NameOfKeyFollowsTheRuleOrder)
{
    // Code 112 is both F1 and the character "p", and the letter wins. Code 219 comes back as a
    // single byte, while 300 and -1 lie outside the range and give an empty name.
    const std::pair<int, std::string> cases[] = {
        {112, "p"},  // letters take precedence over F1..F11
        {97, "a"},       {122, "z"},      {123, "F12"},        {126, "F15"},
        {96, "NUMPAD 0"}, // NUMPAD 1..9 are letters
        {65, "A"},       {48, "0"},       {8, "BACKSPACE"},    {20, "CAPS LOCK"},
        {34, "PAGE DOWN"}, {40, "DOWN"},
        {106, "j"}, {108, "l"}, {111, "o"}, // the letter rule comes before the named keys
        {219, "\xDB"},   {300, ""},       {-1, ""},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(Key::nameOfKey(code), name) << code;
}

TEST(Key, OnlyNameOfKeyIsReachableByName)
{
    auto& r = fw::Registry::get();
    const fw::Dynamic args[] = {fw::Dynamic(38)};
    EXPECT_EQ(r.callStatic("com.brisane.Key", "nameOfKey", args).toString(), "UP");
    // Constants are not registered, so reading one by name gives null.
    EXPECT_TRUE(r.getStatic("com.brisane.Key", "SPACE").isNull());
}
