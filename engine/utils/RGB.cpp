/*
 * Converts between colour channels held as fractions and colours packed into one integer, a byte
 * per channel. Members round through toByte, which lets results outside 0 to 255 through; the
 * packed setters that take fractions go through toByteClamped first and then into the integer
 * setters. Bit work is done on unsigned values, so negative inputs shift and mask predictably. The
 * class info at the end makes the same operations reachable by name.
 */
#include "engine/utils/RGB.h"

#include <cmath>
#include <limits>

#include "framework/rt/Reflect.h"

namespace brisane {

namespace {
// Shifting a negative int can be undefined, so values are made unsigned first; -1 becomes
// 0xFFFFFFFF.
uint32_t u(int v) { return uint32_t(v); }
// col with the byte at `shift` replaced by the low 8 bits of v.
int32_t replaceByte(int32_t col, int shift, int v)
{
    // Clears the target byte, then fills it; the other three bytes, the top one included, survive.
    // With col 0x112233, shift 8 and v 0x1FF, the result is 0x11FF33.
    return int32_t((uint32_t(col) & ~(0xFFu << shift)) | ((u(v) & 0xFFu) << shift));
}
} // namespace

// 0.5 scales to 127.5 and gives 128, -0.5 gives -128, and 2 gives 510, since nothing limits the
// result to a byte.
int RGB::toByte(double fraction)
{
    double v = fraction * 255;
    // Not a number fails both comparisons and becomes 0 here.
    v = v > 0 ? std::trunc(v + 0.5) : v < 0 ? std::trunc(v - 0.5) : 0;
    // Saturate instead of overflowing on absurd fractions (or not a number).
    if (!(v > std::numeric_limits<int>::min())) return v < 0 ? std::numeric_limits<int>::min() : 0;
    // The int limit is exact as a double, so what passes this test fits the cast below; casting a
    // larger double would be undefined.
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return int(v);
}

int RGB::toByteClamped(double fraction)
{
    // Not a number fails both range tests and reaches the isnan check, which turns it into 0.
    // toByte therefore gets 0 to 1 and returns 0 to 255.
    return toByte(fraction < 0 ? 0 : fraction > 1 ? 1 : std::isnan(fraction) ? 0 : fraction);
}

void RGB::set(double nr, double ng, double nb)
{
    r = nr;
    g = ng;
    b = nb;
}

void RGB::lerp(const RGB& target, RGB& out, double t) const
{
    // The three results are computed before set writes them, so out may be this object or target.
    // t is not limited: from 0.2 to 0.4 with t = 2 gives 0.6.
    out.set(r + (target.r - r) * t, g + (target.g - g) * t, b + (target.b - b) * t);
}

int RGB::getR8() const { return toByte(r); }
int RGB::getG8() const { return toByte(g); }
int RGB::getB8() const { return toByte(b); }
// The channels are not masked, so the fractions must lie within 0 to 1 to stay in their own bytes:
// a green of 2 gives 510, or 0x1FE, whose top bit lands in red.
int32_t RGB::get24() const { return int32_t((u(getR8()) << 16) | (u(getG8()) << 8) | u(getB8())); }

void RGB::set24(int nr, int ng, int nb)
{
    set((nr & 0xFF) * kByteToFraction, (ng & 0xFF) * kByteToFraction, (nb & 0xFF) * kByteToFraction);
}

// Returns a reference to the caller's own pointer, so the result must not be kept longer than the
// argument lives.
const std::shared_ptr<RGB>& RGB::copy(const std::shared_ptr<RGB>& target) const
{
    if (!target) fw::throwNullObject();
    target->set(r, g, b);
    return target;
}

// The mask drops the top byte, so a colour that carries alpha there reads the same as one without.
int RGB::getR(int32_t col) { return int((uint32_t(col) >> 16) & 0xFFu); }
int RGB::getG(int32_t col) { return int((uint32_t(col) >> 8) & 0xFFu); }
int RGB::getB(int32_t col) { return int(uint32_t(col) & 0xFFu); }
double RGB::getRf(int32_t col) { return getR(col) * kByteToFraction; }
double RGB::getGf(int32_t col) { return getG(col) * kByteToFraction; }
double RGB::getBf(int32_t col) { return getB(col) * kByteToFraction; }
int32_t RGB::setR(int32_t col, int v) { return replaceByte(col, 16, v); }
int32_t RGB::setG(int32_t col, int v) { return replaceByte(col, 8, v); }
int32_t RGB::setB(int32_t col, int v) { return replaceByte(col, 0, v); }
// The clamp matters because setR keeps the low 8 bits: a fraction of 2 stores 255 here, whereas
// its unclamped 510 would store 254.
int32_t RGB::setRf(int32_t col, double f) { return setR(col, toByteClamped(f)); }
int32_t RGB::setGf(int32_t col, double f) { return setG(col, toByteClamped(f)); }
int32_t RGB::setBf(int32_t col, double f) { return setB(col, toByteClamped(f)); }

int32_t RGB::setRGBi(int nr, int ng, int nb)
{
    // Each channel wraps to its low 8 bits, so 256 becomes 0, and the top byte of the result is
    // zero.
    return int32_t(((u(nr) & 0xFFu) << 16) | ((u(ng) & 0xFFu) << 8) | (u(nb) & 0xFFu));
}

int32_t RGB::setRGBf(double nr, double ng, double nb)
{
    return setRGBi(toByteClamped(nr), toByteClamped(ng), toByteClamped(nb));
}

const fw::ClassInfo& RGB::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<RGB>("com.brisane.utils.RGB", &fw::Object::staticClassInfo())
            .ctor<double, double, double>()
            .field("r", &RGB::r)
            .field("g", &RGB::g)
            .field("b", &RGB::b)
            .method("set", &RGB::set)
            .rawMethod("lerp",
                       [](RGB& self, std::span<const fw::Dynamic> a) -> fw::Dynamic {
                           // lerp takes its colours by reference, so both pointers are tested
                           // before they are dereferenced. The result is left in the second
                           // argument, and the call itself returns null.
                           auto target = fw::detail::argAt(a, 0).as<RGB>();
                           auto out = fw::detail::argAt(a, 1).as<RGB>();
                           if (!target || !out) fw::throwNullObject();
                           self.lerp(*target, *out, fw::detail::argAt(a, 2).toFloat());
                           return {};
                       },
                       3)
            .method("getR8", &RGB::getR8)
            .method("getG8", &RGB::getG8)
            .method("getB8", &RGB::getB8)
            .method("get24", &RGB::get24)
            .method("set24", &RGB::set24)
            .method("copy", &RGB::copy)
            .method("toString", &RGB::toString)
            .staticConst("BLACK", BLACK)
            .staticConst("WHITE", WHITE)
            .staticConst("RED", RED)
            .staticConst("GREEN", GREEN)
            .staticConst("BLUE", BLUE)
            .staticConst("CYAN", CYAN)
            .staticConst("MAGENTA", MAGENTA)
            .staticConst("YELLOW", YELLOW)
            .staticMethod("getR", &RGB::getR)
            .staticMethod("getG", &RGB::getG)
            .staticMethod("getB", &RGB::getB)
            .staticMethod("getRf", &RGB::getRf)
            .staticMethod("getGf", &RGB::getGf)
            .staticMethod("getBf", &RGB::getBf)
            .staticMethod("setR", &RGB::setR)
            .staticMethod("setG", &RGB::setG)
            .staticMethod("setB", &RGB::setB)
            .staticMethod("setRf", &RGB::setRf)
            .staticMethod("setGf", &RGB::setGf)
            .staticMethod("setBf", &RGB::setBf)
            .staticMethod("setRGBi", &RGB::setRGBi)
            .staticMethod("setRGBf", &RGB::setRGBf)
            .build();
    return info;
}

} // namespace brisane
