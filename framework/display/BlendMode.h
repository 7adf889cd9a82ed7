#pragma once
// How a display object's colours combine with what lies below it. The
// renderer draws NORMAL, ADD, MULTIPLY and SCREEN; the other modes are named
// so data can carry them and draw as NORMAL until the renderer learns them.

#include <cstdint>
#include <optional>
#include <string_view>

namespace fw {

enum class BlendMode : uint8_t {
    NORMAL,
    LAYER,
    MULTIPLY,
    SCREEN,
    LIGHTEN,
    DARKEN,
    DIFFERENCE,
    ADD,
    SUBTRACT,
    INVERT,
    ALPHA,
    ERASE,
    OVERLAY,
    HARDLIGHT,
};

// The upper-case text form ("ADD").
const char* blendModeName(BlendMode m);
// The mode named by its text in any letter case ("add", "ADD"), or nullopt.
std::optional<BlendMode> blendModeFromName(std::string_view name);

} // namespace fw
