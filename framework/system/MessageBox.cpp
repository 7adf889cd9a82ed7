/*
 * Shows an error in an SDL box, or on standard error when the box is switched off, no display is
 * expected or SDL fails to show it.
 */
#include "framework/system/MessageBox.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fw {

namespace {
bool envIs(const char* name, const char* value)
{
    const char* v = std::getenv(name);
    return v && std::strcmp(v, value) == 0;
}

bool displayAvailable()
{
    // These SDL drivers draw to no screen, so nobody could see or close a box.
    if (envIs("SDL_VIDEODRIVER", "dummy") || envIs("SDL_VIDEODRIVER", "offscreen")) return false;
#if defined(__linux__) || defined(__FreeBSD__)
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
#else
    return true;
#endif
}
} // namespace

void showErrorBox(const std::string& text)
{
    if (!envIs("YORVANE_ERRORBOX", "stderr") && displayAvailable() &&
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", text.c_str(), nullptr) == 0)
        return;
    std::fprintf(stderr, "Error: %s\n", text.c_str());
    std::fflush(stderr);
}

} // namespace fw
