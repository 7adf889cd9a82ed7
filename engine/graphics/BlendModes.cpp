/*
 * Keeps one table of blend modes and serves it in two ways: as a map from name to mode text, and
 * as a direct lookup that yields the enum value. Both read the same table, so a mode added there
 * reaches both. The class info offers the two to scripts as static members.
 */
#include "engine/graphics/BlendModes.h"

#include <utility>

#include "framework/rt/Reflect.h"

namespace brisane {

namespace {
using fw::BlendMode;
constexpr std::pair<const char*, BlendMode> kModes[] = {
    {"add", BlendMode::ADD},           {"alpha", BlendMode::ALPHA},         {"darken", BlendMode::DARKEN},
    {"difference", BlendMode::DIFFERENCE}, {"erase", BlendMode::ERASE},     {"hardlight", BlendMode::HARDLIGHT},
    {"invert", BlendMode::INVERT},     {"lighten", BlendMode::LIGHTEN},     {"multiply", BlendMode::MULTIPLY},
    {"normal", BlendMode::NORMAL},     {"overlay", BlendMode::OVERLAY},     {"screen", BlendMode::SCREEN},
    {"subtract", BlendMode::SUBTRACT},
};
} // namespace

const fw::StringMapPtr& BlendModes::stringBlendMap()
{
    // Built on the first call and kept for the whole run; later calls return the same map. get()
    // does not read it, so a change made to the map does not alter lookups.
    static const fw::StringMapPtr map = [] {
        auto m = fw::newStringMap();
        for (const auto& [name, mode] : kModes) m->set(name, fw::blendModeName(mode));
        return m;
    }();
    return map;
}

std::optional<fw::BlendMode> BlendModes::get(const std::string& name)
{
    for (const auto& [n, mode] : kModes)
        if (name == n) return mode;
    return std::nullopt;
}

const fw::ClassInfo& BlendModes::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        fw::ClassInfo i = fw::ClassBuilder<BlendModes>("com.brisane.graphics.BlendModes", &fw::Object::staticClassInfo())
                              .build();
        fw::StaticInfo map;
        map.get = [] { return fw::Dynamic(stringBlendMap()); };
        i.addStatic("stringBlendMap", std::move(map));
        fw::StaticInfo get;
        get.arity = 1;
        get.call = [](std::span<const fw::Dynamic> a) -> fw::Dynamic {
            const fw::Dynamic& name = fw::detail::argAt(a, 0);
            // A missing or non-string argument gives an empty value, as does an unknown name; a
            // known one gives the mode's text, such as "ADD" for "add".
            if (!name.isString()) return {};
            const auto mode = BlendModes::get(name.asString());
            return mode ? fw::Dynamic(fw::blendModeName(*mode)) : fw::Dynamic();
        };
        i.addStatic("get", std::move(get));
        return i;
    }();
    return info;
}

} // namespace brisane
