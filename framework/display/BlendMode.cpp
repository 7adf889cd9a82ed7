/*
 * Converts blend modes to text and back through one table, upper-casing the input before a linear
 * search.
 */
#include "framework/display/BlendMode.h"

#include <cctype>
#include <string>

namespace fw {

namespace {
// Indexed by the enum's value, so the order must match BlendMode's declaration: ADD is 7 in both.
constexpr const char* kNames[] = {"NORMAL",   "LAYER",  "MULTIPLY", "SCREEN", "LIGHTEN",
                                  "DARKEN",   "DIFFERENCE", "ADD",  "SUBTRACT", "INVERT",
                                  "ALPHA",    "ERASE",  "OVERLAY",  "HARDLIGHT"};
}

const char* blendModeName(BlendMode m)
{
    auto i = size_t(m);
    return i < std::size(kNames) ? kNames[i] : "NORMAL";
}

std::optional<BlendMode> blendModeFromName(std::string_view name)
{
    std::string upper(name);
    for (auto& ch : upper) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    for (size_t i = 0; i < std::size(kNames); ++i)
        if (upper == kNames[i]) return BlendMode(i);
    return std::nullopt;
}

} // namespace fw
