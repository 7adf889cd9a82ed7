/*
 * Checks the two key lookups of fw::KeyCodes against fixed numbers: fromSDL through a table of SDL
 * keycodes, charCode with its flag off and on.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "framework/system/KeyCodes.h"

TEST(KeyCodes, SdlKeysToGameCodes)
{
    // Left and right Shift share 16 and both Enter keys share 13; F13 and Mute have no game code
    // and give 0.
    const std::pair<SDL_Keycode, int> cases[] = {
        {SDLK_a, 65},     {SDLK_z, 90},        {SDLK_0, 48},      {SDLK_9, 57},      {SDLK_LEFT, 37},
        {SDLK_UP, 38},    {SDLK_RIGHT, 39},    {SDLK_DOWN, 40},   {SDLK_SPACE, 32},  {SDLK_LSHIFT, 16},
        {SDLK_RSHIFT, 16}, {SDLK_LCTRL, 17},   {SDLK_RCTRL, 17},  {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13},
        {SDLK_ESCAPE, 27}, {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},    {SDLK_F1, 112},    {SDLK_F12, 123},
        {SDLK_KP_0, 96},  {SDLK_KP_9, 105},    {SDLK_DELETE, 46}, {SDLK_COMMA, 188}, {SDLK_QUOTE, 222},
        {SDLK_F13, 0},    {SDLK_MUTE, 0},
    };
    for (auto [sdl, code] : cases) EXPECT_EQ(fw::KeyCodes::fromSDL(sdl), code) << SDL_GetKeyName(sdl);

    EXPECT_EQ(fw::KeyCodes::charCode(SDLK_a, false), 'a');
    EXPECT_EQ(fw::KeyCodes::charCode(SDLK_a, true), 'A');
    EXPECT_EQ(fw::KeyCodes::charCode(SDLK_LEFT, false), 0);
}
