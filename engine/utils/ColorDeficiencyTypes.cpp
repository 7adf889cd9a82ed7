/*
 * Maps ColorDeficiencyTypes values to names and back through one name table, with or without the
 * type prefix.
 */
#include "engine/utils/ColorDeficiencyTypes.h"

namespace brisane {

namespace {
// Listed in enumeration order, because the value itself is the index into this table.
constexpr std::string_view kNames[kColorDeficiencyCount] = {"Protanopia",   "Protanomaly",   "Deuteranopia",
                                                            "Deuteranomaly", "Tritanopia",   "Tritanomaly",
                                                            "Achromatopsia", "Achromatomaly"};
constexpr std::string_view kPrefix = "ColorDeficiencyTypes.";
} // namespace

std::string_view colorDeficiencyName(ColorDeficiencyTypes type)
{
    // A cast can produce a value outside the enumeration, so the range is checked before indexing.
    int i = int(type);
    return i >= 0 && i < kColorDeficiencyCount ? kNames[i] : std::string_view();
}

std::string toString(ColorDeficiencyTypes type)
{
    return std::string(kPrefix) + std::string(colorDeficiencyName(type));
}

std::optional<ColorDeficiencyTypes> colorDeficiencyByIndex(int index)
{
    if (index < 0 || index >= kColorDeficiencyCount) return std::nullopt;
    return ColorDeficiencyTypes(index);
}

std::optional<ColorDeficiencyTypes> colorDeficiencyByName(std::string_view name)
{
    // After the prefix is cut the match is exact, case included.
    if (name.starts_with(kPrefix)) name.remove_prefix(kPrefix.size());
    for (int i = 0; i < kColorDeficiencyCount; ++i)
        if (kNames[i] == name) return ColorDeficiencyTypes(i);
    return std::nullopt;
}

} // namespace brisane
