/*
 * Checks the two colour value classes, which hold each channel as a double with no range imposed
 * on it, and the static functions that work on packed integers. The first test builds objects
 * directly and by name through the registry, the second converts, blends and copies them, and the
 * third runs a table of packed operations. Byte getters scale a stored fraction by 255, while
 * set32 and set24 take bytes, so both scales meet in these tests.
 */
#include <gtest/gtest.h>

#include "engine/utils/ARGB.h"
#include "engine/utils/RGB.h"
#include "framework/rt/Reflect.h"

using brisane::ARGB;
using brisane::RGB;

TEST(ColourValuesTest, Construction)
{
    RGB c;
    EXPECT_EQ(c.r, 0);
    EXPECT_EQ(c.get24(), 0);
    EXPECT_EQ(c.toString(), "RGB");
    auto made = fw::Registry::get().create("com.brisane.utils.ARGB", std::vector<fw::Dynamic>{0.5, fw::Dynamic(), 2});
    ASSERT_TRUE(made);
    auto a = std::dynamic_pointer_cast<ARGB>(made);
    EXPECT_EQ(a->a, 0.5);
    EXPECT_EQ(a->r, 0); // null is 0
    EXPECT_EQ(a->g, 2); // stored unchanged
    EXPECT_EQ(a->b, 0); // omitted is 0
    EXPECT_EQ(a->toString(), "ARGB");
}

TEST(ColourValuesTest, MemberConversions)
{
    ARGB c;
    c.set32(255, 255, 0, 0);
    EXPECT_EQ(c.get32(), -65536);
    EXPECT_EQ(c.get24(), 0xFF0000);
    c.set24(0x1FF, 0x100, 0x80); // low 8 bits, alpha kept
    EXPECT_EQ(c.getA8(), 255);
    EXPECT_EQ(c.get24(), 0xFF0080);

    // The byte is the fraction times 255, rounded with halves away from zero and not clamped to
    // 0..255: 0.5 gives 127.5 and so 128, -0.5 gives -128, 2 gives 510. Only the int range limits
    // it, so 1e300 ends at the largest int.
    struct Case {
        double fraction;
        int byte;
    } cases[] = {{0.5, 128}, {-0.5, -128}, {1, 255}, {0, 0}, {2, 510}, {0.25, 64}, {1e300, 2147483647}};
    for (const auto& k : cases) {
        RGB v(k.fraction, 0, 0);
        EXPECT_EQ(v.getR8(), k.byte) << k.fraction;
    }

    RGB from(0, 0.5, 1), to(1, 0.5, 0), out;
    from.lerp(to, out, 0);
    EXPECT_EQ(out.r, 0);
    EXPECT_EQ(out.b, 1);
    from.lerp(to, out, 0.5);
    EXPECT_EQ(out.r, 0.5);
    EXPECT_EQ(out.b, 0.5);
    // The ARGB form takes the fraction before the output object, the RGB form after it.
    ARGB af(1, 0, 0, 0), at(0, 1, 1, 1), aout;
    af.lerp(at, 0.5, aout);
    EXPECT_EQ(aout.a, 0.5);
    EXPECT_EQ(aout.g, 0.5);

    auto target = std::make_shared<ARGB>();
    EXPECT_EQ(af.copy(target).get(), target.get());
    EXPECT_EQ(target->a, 1);
    EXPECT_THROW(af.copy(nullptr), fw::ScriptError);
}

TEST(ColourValuesTest, PackedStatics)
{
    // Both sides are int64_t, so a wanted value with its top bit set goes through int32_t first
    // and widens to the same negative number as the packed result. Where a setter does not mask,
    // extra bits reach the next channel: blue 0x1FF turns green 0x34 into 0x35.
    struct Case {
        const char* what;
        int64_t got, want;
    } cases[] = {
        {"RGB.setRGBf clamps and rounds", RGB::setRGBf(1.5, -1, 0.5), 0xFF0080},
        {"RGB.setRGBi masks", RGB::setRGBi(0x1FF, 2, 3), 0xFF0203},
        {"RGB.setB masks", RGB::setB(0x123456, 0x1FF), 0x1234FF},
        {"ARGB.setB does not", ARGB::setB(0x123456, 0x1FF), 0x1235FF},
        {"RGB.setG masks", RGB::setG(0x123456, 0x1AB), 0x12AB56},
        {"ARGB.setG does not", ARGB::setG(0x123456, 0x1AB), 0x13AB56},
        {"setR", RGB::setR(0x123456, 0xAB), 0xAB3456},
        {"RGB getters", RGB::getR(0x123456) * 65536 + RGB::getG(0x123456) * 256 + RGB::getB(0x123456), 0x123456},
        {"ARGB.getA unsigned", ARGB::getA(int32_t(0x80000000u)), 128},
        {"ARGB.getRGB", ARGB::getRGB(int32_t(0xFF123456u)), 0x123456},
        {"ARGB.setA keeps 8 bits", ARGB::setA(0x123456, 0x180), int32_t(0x80123456u)},
        {"ARGB.setARGBi", ARGB::setARGBi(0x1FF, 0x101, 2, 3), int32_t(0xFF010203u)},
        {"ARGB.setARGBf", ARGB::setARGBf(1, 0.5, 2, -1), int32_t(0xFF80FF00u)},
        {"ARGB.setRGB keeps alpha", ARGB::setRGB(int32_t(0xAA000000u), 1, 2, 3), int32_t(0xAA010203u)},
        {"ARGB.setAf", ARGB::setAf(0x123456, 0.5), int32_t(0x80123456u)},
        {"RGB.setBf", RGB::setBf(0x123456, 7), 0x1234FF},
        {"named ARGB white", ARGB::WHITE, -1},
        {"named RGB magenta", RGB::MAGENTA, 0xFF00FF},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
    EXPECT_EQ(ARGB::getAf(int32_t(0xFF000000u)), 1);
    EXPECT_DOUBLE_EQ(RGB::getGf(0x00FF00), 1);

    auto c = ARGB::toARGB(int32_t(0x80FF0000u));
    // The alpha byte 0x80 is 128, and 128 / 255 is about 0.50196.
    EXPECT_NEAR(c->a, 0.50196, 1e-5);
    EXPECT_EQ(c->r, 1);
    EXPECT_EQ(c->g, 0);
    EXPECT_EQ(c->b, 0);
    // By name, the packed colour is a 32-bit integer.
    EXPECT_EQ(fw::Registry::get().getStatic("com.brisane.utils.ARGB", "RED").toInt(), int32_t(0xFFFF0000u));
    EXPECT_EQ(fw::Registry::get()
                  .callStatic("com.brisane.utils.ARGB", "getA", std::vector<fw::Dynamic>{int32_t(0xFF000000u)})
                  .toInt(),
              255);
}
