#pragma once
// A colour value with alpha, red, green and blue as fractions 0 to 1
// (nothing clamps them), and static helpers on colours packed as 0xAARRGGBB
// (32-bit signed: 0xFFFFFFFF is -1). Rounding rules as in RGB.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/rt/Object.h"

namespace brisane {

class ARGB : public fw::Object {
    FW_CLASS_INFO
public:
    double a = 0, r = 0, g = 0, b = 0;

    static constexpr int32_t BLACK = int32_t(0xFF000000u);
    static constexpr int32_t WHITE = int32_t(0xFFFFFFFFu);
    static constexpr int32_t RED = int32_t(0xFFFF0000u);
    static constexpr int32_t GREEN = int32_t(0xFF00FF00u);
    static constexpr int32_t BLUE = int32_t(0xFF0000FFu);
    static constexpr int32_t CYAN = int32_t(0xFF00FFFFu);
    static constexpr int32_t MAGENTA = int32_t(0xFFFF00FFu);
    static constexpr int32_t YELLOW = int32_t(0xFFFFFF00u);

    ARGB(double a = 0, double r = 0, double g = 0, double b = 0) : a(a), r(r), g(g), b(b) {}

    void set(double a, double r, double g, double b);
    // out = this + (target - this) * t, per channel (note the argument order).
    void lerp(const ARGB& target, double t, ARGB& out) const;
    int getA8() const;
    int getR8() const;
    int getG8() const;
    int getB8() const;
    int32_t get24() const; // without alpha
    void set24(int r, int g, int b); // keeps alpha
    int32_t get32() const;
    void set32(int a, int r, int g, int b);
    const std::shared_ptr<ARGB>& copy(const std::shared_ptr<ARGB>& target) const;
    std::string toString() const { return "ARGB"; }

    // ---- packed colours --------------------------------------------------
    static int getA(int32_t col); // unsigned shift: 0 to 255
    static int getR(int32_t col);
    static int getG(int32_t col);
    static int getB(int32_t col);
    static double getAf(int32_t col);
    static double getRf(int32_t col);
    static double getGf(int32_t col);
    static double getBf(int32_t col);
    static int32_t getRGB(int32_t col);
    static int32_t setA(int32_t col, int v);
    static int32_t setR(int32_t col, int v); // low 8 bits of v
    static int32_t setG(int32_t col, int v); // v not masked
    static int32_t setB(int32_t col, int v); // v not masked
    static int32_t setAf(int32_t col, double f);
    static int32_t setRf(int32_t col, double f);
    static int32_t setGf(int32_t col, double f);
    static int32_t setBf(int32_t col, double f);
    static int32_t setARGBi(int a, int r, int g, int b);
    static int32_t setARGBf(double a, double r, double g, double b);
    static int32_t setRGB(int32_t col, int r, int g, int b); // keeps alpha; channels not masked
    static std::shared_ptr<ARGB> toARGB(int32_t col);
};

} // namespace brisane
