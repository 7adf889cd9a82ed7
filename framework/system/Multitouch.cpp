#include "framework/system/Multitouch.h"

#include <SDL.h>

namespace fw {

namespace {
std::optional<bool>& overridden()
{
    static std::optional<bool> value;
    return value;
}
} // namespace

MultitouchInputMode Multitouch::inputMode = MultitouchInputMode::TOUCH_POINT;

bool Multitouch::supportsTouchEvents()
{
    if (overridden()) return *overridden();
    // SDL counts touch devices once its video or events part is up.
    return SDL_WasInit(SDL_INIT_EVENTS) && SDL_GetNumTouchDevices() > 0;
}

void Multitouch::overrideSupport(std::optional<bool> supported) { overridden() = supported; }

} // namespace fw
