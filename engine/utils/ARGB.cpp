/*
 * Converts colours between ARGB objects, which hold channels as doubles, and 32-bit integers with
 * alpha in the top byte, then red, green and blue. Byte and fraction conversion is left to RGB:
 * the object getters go through RGB::toByte, while the static setters that take fractions go
 * through RGB::toByteClamped before any shifting. The static helpers keep no state and return a
 * new packed value. staticClassInfo registers the fields, methods and constants by name.
 */
#include "engine/utils/ARGB.h"

#include "engine/utils/RGB.h"
#include "framework/rt/Reflect.h"

namespace brisane {

namespace {
// Shifts are done unsigned because a byte such as 255 moved into the top eight bits does not fit a
// signed int.
uint32_t u(int v) { return uint32_t(v); }
int toByte(double f) { return RGB::toByte(f); }
int toByteClamped(double f) { return RGB::toByteClamped(f); }
constexpr double kF = RGB::kByteToFraction;
} // namespace

void ARGB::set(double na, double nr, double ng, double nb)
{
    a = na;
    r = nr;
    g = ng;
    b = nb;
}

// The four results are computed before out.set runs, so out may be this object or target. t is not
// clamped: from 0.2 to 0.6, t = 0.5 gives 0.4 and t = 2 gives 1.0.
void ARGB::lerp(const ARGB& target, double t, ARGB& out) const
{
    out.set(a + (target.a - a) * t, r + (target.r - r) * t, g + (target.g - g) * t, b + (target.b - b) * t);
}

int ARGB::getA8() const { return toByte(a); }
int ARGB::getR8() const { return toByte(r); }
int ARGB::getG8() const { return toByte(g); }
int ARGB::getB8() const { return toByte(b); }
// The channels are joined by OR without masks, so each must lie in 0 to 255 to stay out of its
// neighbour's bits.
int32_t ARGB::get24() const { return int32_t((u(getR8()) << 16) | (u(getG8()) << 8) | u(getB8())); }
int32_t ARGB::get32() const { return int32_t((u(getA8()) << 24) | uint32_t(get24())); }

// Only the low 8 bits of each argument count: 300 is stored as 44 * kF. Passing the current a back
// to set is what keeps alpha.
void ARGB::set24(int nr, int ng, int nb) { set(a, (nr & 0xFF) * kF, (ng & 0xFF) * kF, (nb & 0xFF) * kF); }

void ARGB::set32(int na, int nr, int ng, int nb)
{
    set((na & 0xFF) * kF, (nr & 0xFF) * kF, (ng & 0xFF) * kF, (nb & 0xFF) * kF);
}

// Copies into target and returns the caller's own handle by reference, so the result lives no
// longer than that argument.
const std::shared_ptr<ARGB>& ARGB::copy(const std::shared_ptr<ARGB>& target) const
{
    if (!target) fw::throwNullObject();
    target->set(a, r, g, b);
    return target;
}

// The unsigned cast makes the shift fill with zeros: -1 (0xFFFFFFFF) gives 255, where a signed
// shift would give -1.
int ARGB::getA(int32_t col) { return int(uint32_t(col) >> 24); }
int ARGB::getR(int32_t col) { return RGB::getR(col); }
int ARGB::getG(int32_t col) { return RGB::getG(col); }
int ARGB::getB(int32_t col) { return RGB::getB(col); }
double ARGB::getAf(int32_t col) { return getA(col) * kF; }
double ARGB::getRf(int32_t col) { return getR(col) * kF; }
double ARGB::getGf(int32_t col) { return getG(col) * kF; }
double ARGB::getBf(int32_t col) { return getB(col) * kF; }
int32_t ARGB::getRGB(int32_t col) { return col & 0xFFFFFF; }
// No mask is needed on v: bits above its low 8 are shifted out at the top, so 256 stores 0.
int32_t ARGB::setA(int32_t col, int v) { return int32_t((uint32_t(col) & 0xFFFFFFu) | (u(v) << 24)); }
int32_t ARGB::setR(int32_t col, int v) { return RGB::setR(col, v); }
// Here v must be 0 to 255, as higher bits land in red: 0x1FF would also set red's lowest bit.
int32_t ARGB::setG(int32_t col, int v) { return int32_t((uint32_t(col) & 0xFFFF00FFu) | (u(v) << 8)); }
int32_t ARGB::setB(int32_t col, int v) { return int32_t((uint32_t(col) & 0xFFFFFF00u) | u(v)); }
int32_t ARGB::setAf(int32_t col, double f) { return setA(col, toByteClamped(f)); }
int32_t ARGB::setRf(int32_t col, double f) { return setR(col, toByteClamped(f)); }
int32_t ARGB::setGf(int32_t col, double f) { return setG(col, toByteClamped(f)); }
int32_t ARGB::setBf(int32_t col, double f) { return setB(col, toByteClamped(f)); }

int32_t ARGB::setARGBi(int na, int nr, int ng, int nb)
{
    return int32_t((u(na) << 24) | uint32_t(RGB::setRGBi(nr, ng, nb)));
}

int32_t ARGB::setARGBf(double na, double nr, double ng, double nb)
{
    // Clamping each channel first meets the byte range that setARGBi needs, since it adds no clamp
    // of its own.
    return setARGBi(toByteClamped(na), toByteClamped(nr), toByteClamped(ng), toByteClamped(nb));
}

int32_t ARGB::setRGB(int32_t col, int nr, int ng, int nb)
{
    return int32_t((uint32_t(col) & 0xFF000000u) | (u(nr) << 16) | (u(ng) << 8) | u(nb));
}

std::shared_ptr<ARGB> ARGB::toARGB(int32_t col)
{
    return std::make_shared<ARGB>(getAf(col), getRf(col), getGf(col), getBf(col));
}

const fw::ClassInfo& ARGB::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<ARGB>("com.brisane.utils.ARGB", &fw::Object::staticClassInfo())
            .ctor<double, double, double, double>()
            .field("a", &ARGB::a)
            .field("r", &ARGB::r)
            .field("g", &ARGB::g)
            .field("b", &ARGB::b)
            .method("set", &ARGB::set)
            .rawMethod("lerp",
                       [](ARGB& self, std::span<const fw::Dynamic> args) -> fw::Dynamic {
                           // Script arguments come as target, t, out. The C++ lerp takes
                           // references, so both handles are checked for null before they are
                           // dereferenced.
                           auto target = fw::detail::argAt(args, 0).as<ARGB>();
                           auto out = fw::detail::argAt(args, 2).as<ARGB>();
                           if (!target || !out) fw::throwNullObject();
                           self.lerp(*target, fw::detail::argAt(args, 1).toFloat(), *out);
                           return {};
                       },
                       3)
            .method("getA8", &ARGB::getA8)
            .method("getR8", &ARGB::getR8)
            .method("getG8", &ARGB::getG8)
            .method("getB8", &ARGB::getB8)
            .method("get24", &ARGB::get24)
            .method("set24", &ARGB::set24)
            .method("get32", &ARGB::get32)
            .method("set32", &ARGB::set32)
            .method("copy", &ARGB::copy)
            .method("toString", &ARGB::toString)
            .staticConst("BLACK", BLACK)
            .staticConst("WHITE", WHITE)
            .staticConst("RED", RED)
            .staticConst("GREEN", GREEN)
            .staticConst("BLUE", BLUE)
            .staticConst("CYAN", CYAN)
            .staticConst("MAGENTA", MAGENTA)
            .staticConst("YELLOW", YELLOW)
            .staticMethod("getA", &ARGB::getA)
            .staticMethod("getR", &ARGB::getR)
            .staticMethod("getG", &ARGB::getG)
            .staticMethod("getB", &ARGB::getB)
            .staticMethod("getAf", &ARGB::getAf)
            .staticMethod("getRf", &ARGB::getRf)
            .staticMethod("getGf", &ARGB::getGf)
            .staticMethod("getBf", &ARGB::getBf)
            .staticMethod("getRGB", &ARGB::getRGB)
            .staticMethod("setA", &ARGB::setA)
            .staticMethod("setR", &ARGB::setR)
            .staticMethod("setG", &ARGB::setG)
            .staticMethod("setB", &ARGB::setB)
            .staticMethod("setAf", &ARGB::setAf)
            .staticMethod("setRf", &ARGB::setRf)
            .staticMethod("setGf", &ARGB::setGf)
            .staticMethod("setBf", &ARGB::setBf)
            .staticMethod("setARGBi", &ARGB::setARGBi)
            .staticMethod("setARGBf", &ARGB::setARGBf)
            .staticMethod("setRGB", &ARGB::setRGB)
            .staticMethod("toARGB", &ARGB::toARGB)
            .build();
    return info;
}

} // namespace brisane
