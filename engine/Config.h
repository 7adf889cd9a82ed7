#pragma once
// The game's generated configuration, read by name from the asset loader
// class ("scripts.MyAssets") so the engine never depends on the game.

#include <string>

#include "framework/rt/Dynamic.h"

namespace brisane {

class Config {
public:
    static constexpr const char* CLASS_NAME = "scripts.MyAssets";
    static fw::Dynamic get(const std::string& name);
    static void set(const std::string& name, const fw::Dynamic& v);
    static int getInt(const std::string& name) { return get(name).toInt(); }
    static double getFloat(const std::string& name) { return get(name).toFloat(); }
    static bool getBool(const std::string& name) { return get(name).toBool(); }
    static std::string getString(const std::string& name);
};

} // namespace brisane
