#pragma once
// The kinds of colour-vision deficiency that ColorMatrix::applyColorDeficiency
// simulates. An enumeration: each value is found by name or index, and its
// text form is "ColorDeficiencyTypes." followed by the name.

#include <optional>
#include <string>
#include <string_view>

namespace brisane {

enum class ColorDeficiencyTypes : int {
    Protanopia = 0,
    Protanomaly = 1,
    Deuteranopia = 2,
    Deuteranomaly = 3,
    Tritanopia = 4,
    Tritanomaly = 5,
    Achromatopsia = 6,
    Achromatomaly = 7
};

constexpr int kColorDeficiencyCount = 8;

// The constructor name ("Protanopia"); empty for a value outside the enumeration.
std::string_view colorDeficiencyName(ColorDeficiencyTypes type);
// "ColorDeficiencyTypes.Protanopia"
std::string toString(ColorDeficiencyTypes type);
// By index 0 to 7, or by name (with or without the "ColorDeficiencyTypes." prefix).
std::optional<ColorDeficiencyTypes> colorDeficiencyByIndex(int index);
std::optional<ColorDeficiencyTypes> colorDeficiencyByName(std::string_view name);

} // namespace brisane
