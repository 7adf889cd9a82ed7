#pragma once
// A colour value with red, green and blue as fractions 0 to 1 (nothing
// clamps them), and static helpers on colours packed as 0x00RRGGBB.
//
// Fraction to byte: members round half away from zero without clamping or
// masking; the static "...f" setters clamp the fraction to 0 to 1 first.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/rt/Object.h"

namespace brisane {

class RGB : public fw::Object {
    FW_CLASS_INFO
public:
    double r = 0, g = 0, b = 0;

    static constexpr int32_t BLACK = 0x000000;
    static constexpr int32_t WHITE = 0xFFFFFF;
    static constexpr int32_t RED = 0xFF0000;
    static constexpr int32_t GREEN = 0x00FF00;
    static constexpr int32_t BLUE = 0x0000FF;
    static constexpr int32_t CYAN = 0x00FFFF;
    static constexpr int32_t MAGENTA = 0xFF00FF;
    static constexpr int32_t YELLOW = 0xFFFF00;

    RGB(double r = 0, double g = 0, double b = 0) : r(r), g(g), b(b) {}

    void set(double r, double g, double b);
    // out = this + (target - this) * t, per channel.
    void lerp(const RGB& target, RGB& out, double t) const;
    int getR8() const;
    int getG8() const;
    int getB8() const;
    int32_t get24() const;
    void set24(int r, int g, int b); // each cut to 8 bits
    const std::shared_ptr<RGB>& copy(const std::shared_ptr<RGB>& target) const;
    std::string toString() const { return "RGB"; }

    // ---- packed colours --------------------------------------------------
    static int getR(int32_t col);
    static int getG(int32_t col);
    static int getB(int32_t col);
    static double getRf(int32_t col);
    static double getGf(int32_t col);
    static double getBf(int32_t col);
    static int32_t setR(int32_t col, int v); // low 8 bits of v
    static int32_t setG(int32_t col, int v);
    static int32_t setB(int32_t col, int v);
    static int32_t setRf(int32_t col, double f); // clamped, rounded fraction
    static int32_t setGf(int32_t col, double f);
    static int32_t setBf(int32_t col, double f);
    static int32_t setRGBi(int r, int g, int b);
    static int32_t setRGBf(double r, double g, double b);

    // Shared conversions (also used by ARGB).
    static constexpr double kByteToFraction = 0.00392156862745098;
    static int toByte(double fraction);        // member rounding, no clamping
    static int toByteClamped(double fraction); // clamped to 0 to 1 first
};

} // namespace brisane
