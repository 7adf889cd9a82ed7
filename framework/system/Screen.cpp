/*
 * Asks SDL about display 0, answering 0 x 0 or 72 when its video part is not up or the query
 * fails.
 */
#include "framework/system/Screen.h"

#include <SDL.h>

namespace fw {

void Screen::resolution(double& width, double& height)
{
    SDL_DisplayMode mode;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        width = mode.w;
        height = mode.h;
        return;
    }
    width = height = 0;
}

double Screen::dpi()
{
    float ddpi = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) return ddpi;
    return 72;
}

} // namespace fw
