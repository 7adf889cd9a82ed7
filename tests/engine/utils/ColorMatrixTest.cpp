/*
 * Checks a colour matrix of four output rows (red, green, blue, alpha), each with four channel
 * weights and an offset on the 0..255 scale. Most adjustments multiply the receiver on the right
 * by a new matrix and return the receiver, so calls chain and the last one added meets the colour
 * first; a few replace the matrix instead. Tables compare the twenty coefficients after such
 * calls, and later tests send colours and arrays through the result. The last tests cover the
 * enumeration lookups and the same methods called by name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/utils/ARGB.h"
#include "engine/utils/ColorMatrix.h"
#include "framework/rt/Reflect.h"

using brisane::ARGB;
using brisane::ColorDeficiencyTypes;
using brisane::ColorMatrix;
using Values = ColorMatrix::Values;

namespace {

// Row by row, five values to a row: the ones stand at indices 0, 6, 12 and 18, and every fifth
// value is an offset.
constexpr Values kIdentity = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
// Luminance weights of red, green and blue. They add up to 1, so turning a colour grey leaves
// white at 255.
const double LR = 0.212671, LG = 0.71516, LB = 0.072169;

void expectValues(const ColorMatrix& m, const Values& want, const std::string& what, double tol = 1e-12)
{
    Values got = m.values();
    for (size_t i = 0; i < 20; ++i) EXPECT_NEAR(got[i], want[i], tol) << what << " entry " << i;
}

// Joins four rows into the flat order that values() returns. The alpha row defaults to the
// identity's, so a case names it only when the adjustment touches alpha.
Values rows(std::array<double, 5> r, std::array<double, 5> g, std::array<double, 5> b,
            std::array<double, 5> a = {0, 0, 0, 1, 0})
{
    Values v{};
    for (size_t j = 0; j < 5; ++j) {
        v[j] = r[j];
        v[5 + j] = g[j];
        v[10 + j] = b[j];
        v[15 + j] = a[j];
    }
    return v;
}

} // namespace

TEST(ColorMatrixTest, NewMatrixIsTheIdentityWithAnEmptyArray)
{
    ColorMatrix m;
    expectValues(m, kIdentity, "new");
    ASSERT_TRUE(m.matrix);
    EXPECT_TRUE(m.matrix->empty());
    // The hue helper matrices are not built with the object; the first real rotation makes them,
    // as the hue test below shows.
    EXPECT_FALSE(m.hueInitialized);
    EXPECT_FALSE(m.preHue);
}

TEST(ColorMatrixTest, NeutralAdjustmentsLeaveTheMatrixUnchanged)
{
    const std::pair<const char*, std::function<void(ColorMatrix&)>> ops[] = {
        {"adjustSaturation(1)", [](ColorMatrix& m) { m.adjustSaturation(1); }},
        {"setMultiplicators()", [](ColorMatrix& m) { m.setMultiplicators(); }},
        {"setChannels()", [](ColorMatrix& m) { m.setChannels(); }},
        {"adjustBrightness(0)", [](ColorMatrix& m) { m.adjustBrightness(0); }},
        {"adjustContrast(0)", [](ColorMatrix& m) { m.adjustContrast(0); }},
        {"adjustHue(0)", [](ColorMatrix& m) { m.adjustHue(0); }},
        {"rotateHue(0)", [](ColorMatrix& m) { m.rotateHue(0); }},
        {"rotateHue(360)", [](ColorMatrix& m) { m.rotateHue(360); }},
        {"applyColorDeficiency(99)", [](ColorMatrix& m) { m.applyColorDeficiency(ColorDeficiencyTypes(99)); }},
    };
    for (const auto& [name, op] : ops) {
        ColorMatrix m;
        // Starting from the identity, an operation that wrongly reset the matrix would still pass.
        // This start has colour scales of -1 and offsets of 255 + 25.5 = 280.5, so a reset shows
        // up.
        m.adjustBrightness(0.1).invert(); // a matrix that is not the identity
        Values before = m.values();
        op(m);
        expectValues(m, before, name, 1e-9);
    }
}

TEST(ColorMatrixTest, AdjustmentsOnAFreshMatrix)
{
    const double t = 128;
    // Brightness adds its amount times 255, so 0.2 gives 51. Contrast 0.5 scales by 1.5 and adds
    // -0.5 * 128 = -64. Chained after brightness it acts on the colour first, so the offset is -64
    // + 51 = -13; the other order would give 1.5 * 51 - 64 = 12.5.
    struct Case {
        const char* name;
        // For setChannels each argument is a bit mask of source channels: 1 red, 2 green, 4 blue,
        // 8 alpha. The output is the mean of the chosen ones, so 3 gives red and green 0.5 each
        // and 15 gives all four 0.25. Mask 0 gives an empty row, not a division by zero.
        std::function<void(ColorMatrix&)> op;
        // The rotate and shear cases first apply another adjustment, and the wanted rows hold no
        // trace of it because these calls overwrite the matrix. In the clearChannels case the
        // offset of 51 in the green row goes too, not just its weights.
        Values want;
    } cases[] = {
        {"adjustSaturation(0)", [](ColorMatrix& m) { m.adjustSaturation(0); },
         rows({LR, LG, LB, 0, 0}, {LR, LG, LB, 0, 0}, {LR, LG, LB, 0, 0})},
        {"desaturate", [](ColorMatrix& m) { m.desaturate(); },
         rows({LR, LG, LB, 0, 0}, {LR, LG, LB, 0, 0}, {LR, LG, LB, 0, 0})},
        {"adjustBrightness(0.2)", [](ColorMatrix& m) { m.adjustBrightness(0.2); },
         rows({1, 0, 0, 0, 51}, {0, 1, 0, 0, 51}, {0, 0, 1, 0, 51})},
        {"brightness then contrast", [](ColorMatrix& m) { m.adjustBrightness(0.2).adjustContrast(0.5); },
         rows({1.5, 0, 0, 0, -13}, {0, 1.5, 0, 0, -13}, {0, 0, 1.5, 0, -13})},
        {"setChannels(3, 2, 4, 8)", [](ColorMatrix& m) { m.setChannels(3, 2, 4, 8); },
         rows({0.5, 0.5, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0})},
        {"setChannels(0, 15, 4, 8)", [](ColorMatrix& m) { m.setChannels(0, 15, 4, 8); },
         rows({0, 0, 0, 0, 0}, {0.25, 0.25, 0.25, 0.25, 0}, {0, 0, 1, 0, 0})},
        {"threshold(128)", [](ColorMatrix& m) { m.threshold(128); },
         rows({256 * LR, 256 * LG, 256 * LB, 0, -32768}, {256 * LR, 256 * LG, 256 * LB, 0, -32768},
              {256 * LR, 256 * LG, 256 * LB, 0, -32768})},
        {"invert", [](ColorMatrix& m) { m.invert(); },
         rows({-1, 0, 0, 0, 255}, {0, -1, 0, 0, 255}, {0, 0, -1, 0, 255})},
        {"luminance2Alpha", [](ColorMatrix& m) { m.luminance2Alpha(); },
         rows({0, 0, 0, 0, 255}, {0, 0, 0, 0, 255}, {0, 0, 0, 0, 255}, {LR, LG, LB, 0, 0})},
        {"thresholdAlpha(t)", [t](ColorMatrix& m) { m.thresholdAlpha(t); },
         rows({1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 256, -256 * t})},
        {"invertAlpha", [](ColorMatrix& m) { m.invertAlpha(); },
         rows({1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, -1, 255})},
        {"averageRGB2Alpha", [](ColorMatrix& m) { m.averageRGB2Alpha(); },
         rows({0, 0, 0, 0, 255}, {0, 0, 0, 0, 255}, {0, 0, 0, 0, 255}, {1.0 / 3, 1.0 / 3, 1.0 / 3, 0, 0})},
        {"average()", [](ColorMatrix& m) { m.average(); },
         rows({0.33333333, 0.33333333, 0.33333333, 0, 0}, {0.33333333, 0.33333333, 0.33333333, 0, 0},
              {0.33333333, 0.33333333, 0.33333333, 0, 0})},
        {"adjustAlphaContrast(1)", [](ColorMatrix& m) { m.adjustAlphaContrast(1); },
         rows({1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 2, -128})},
        {"colorize(white, 0)", [](ColorMatrix& m) { m.colorize(0xFFFFFF, 0); }, kIdentity},
        {"colorize(red)", [](ColorMatrix& m) { m.colorize(0xFF0000); },
         rows({LR, LG, LB, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0})},
        {"Achromatopsia", [](ColorMatrix& m) { m.applyColorDeficiency(ColorDeficiencyTypes::Achromatopsia); },
         rows({0.299, 0.587, 0.114, 0, 0}, {0.299, 0.587, 0.114, 0, 0}, {0.299, 0.587, 0.114, 0, 0})},
        {"Tritanopia", [](ColorMatrix& m) { m.applyColorDeficiency(ColorDeficiencyTypes::Tritanopia); },
         rows({0.95, 0.05, 0, 0, 0}, {0, 0.433, 0.567, 0, 0}, {0, 0.475, 0.525, 0, 0})},
        {"clearChannels(green, alpha)",
         [](ColorMatrix& m) { m.adjustBrightness(0.2).clearChannels(false, true, false, true); },
         rows({1, 0, 0, 0, 51}, {0, 0, 0, 0, 0}, {0, 0, 1, 0, 51}, {0, 0, 0, 0, 0})},
        {"rotateBlue(90) replaces", [](ColorMatrix& m) { m.adjustBrightness(1).rotateBlue(90); },
         rows({0, -1, 0, 0, 0}, {1, 0, 0, 0, 0}, {0, 0, 1, 0, 0})},
        {"shearGreen replaces", [](ColorMatrix& m) { m.invert().shearGreen(2, 3); },
         rows({1, 0, 0, 0, 0}, {2, 1, 3, 0, 0}, {0, 0, 1, 0, 0})},
    };
    for (const auto& c : cases) {
        ColorMatrix m;
        c.op(m);
        // The tolerance absorbs trigonometric rounding, such as a cosine of 90 degrees that is not
        // quite 0. It is still tight enough to tell average()'s default of 0.33333333 from 1.0 /
        // 3, which differ by about 3.3e-9.
        expectValues(m, c.want, c.name, 1e-9);
    }
}

TEST(ColorMatrixTest, LaterAdjustmentsActFirst)
{
    // invert then desaturate: a colour is desaturated, then inverted.
    ColorMatrix m;
    m.invert().desaturate();
    auto c = std::make_shared<ARGB>(255, 255, 0, 0);
    m.applyMatrix(c, c);
    double grey = 255 * LR;
    // Red 255 has luminance 54.23, which inverts to 200.77; adding 0.5 and truncating gives 201.
    // This repeats the rounding that applyMatrix does.
    double want = std::trunc(255 - grey + 0.5);
    EXPECT_EQ(c->r, want);
    EXPECT_EQ(c->g, want);
    EXPECT_EQ(c->a, 255);
}

TEST(ColorMatrixTest, ApplyMatrixRoundsAndClamps)
{
    ColorMatrix m;
    // Here the channels hold 0..255 values, not fractions, because that is the scale of the matrix
    // offsets.
    auto src = std::make_shared<ARGB>(200, 0, 128, 255);
    auto out = std::make_shared<ARGB>();
    EXPECT_EQ(m.applyMatrix(src, out).get(), out.get());
    EXPECT_EQ(out->a, 200);
    EXPECT_EQ(out->r, 0);
    EXPECT_EQ(out->g, 128);
    EXPECT_EQ(out->b, 255);

    // Red output = 0.5 * R + offset: 127.5 -> 128, -3 -> 0, 300 -> 255.
    struct Case {
        // The last case mixes both parts: 0.5 * 3 - 4.4 is -2.9, which clamps to 0.
        double red, offset, want;
    } cases[] = {{255, 0, 128}, {0, -3, 0}, {200, 200, 255}, {3, -4.4, 0}};
    for (const auto& c : cases) {
        ColorMatrix h;
        h.set(rows({0.5, 0, 0, 0, c.offset}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}));
        auto col = std::make_shared<ARGB>(255, c.red, 0, 0);
        // With one object as source and target, the inputs must be read before any output is
        // written.
        h.applyMatrix(col, col); // in place
        EXPECT_EQ(col->r, c.want) << c.red << " " << c.offset;
    }
    EXPECT_THROW(m.applyMatrix(nullptr, out), fw::ScriptError);
}

TEST(ColorMatrixTest, ArraysAndVectors)
{
    ColorMatrix m;
    m.adjustBrightnessRGB(0.1, 0.2, 0.3).adjustAlphaContrast(1);
    // Missing entries count as 0, so an empty array comes back as the four offsets alone. Unlike
    // applyMatrix, transformVector neither rounds nor clamps: the red offset 25.5 and the alpha
    // offset -128 arrive as they are.
    auto v = fw::newArray();
    m.transformVector(v);
    ASSERT_EQ(v->size(), 4u);
    EXPECT_NEAR((*v)[0].toFloat(), m.m15, 1e-12);
    EXPECT_NEAR((*v)[1].toFloat(), m.m25, 1e-12);
    EXPECT_NEAR((*v)[2].toFloat(), m.m35, 1e-12);
    EXPECT_NEAR((*v)[3].toFloat(), m.m45, 1e-12);

    auto longer = fw::newArray({1, 2, 3, 4, "keep"});
    ColorMatrix().transformVector(longer);
    EXPECT_EQ(longer->size(), 5u);
    EXPECT_EQ((*longer)[4].toString(), "keep");

    auto arr = fw::newArray({0, 0, 0});
    m.toArray(arr);
    ASSERT_EQ(arr->size(), 20u);
    Values want = m.values();
    for (size_t i = 0; i < 20; ++i) EXPECT_EQ((*arr)[i].toFloat(), want[i]);
    auto big = fw::newArray();
    // Two entries more than the matrix needs: toArray overwrites the first 20 and leaves the rest,
    // so the array never shrinks.
    big->resize(22, "x");
    m.toArray(big);
    EXPECT_EQ((*big)[21].toString(), "x");
}

TEST(ColorMatrixTest, StaticCombinations)
{
    auto a = std::make_shared<ColorMatrix>();
    auto b = std::make_shared<ColorMatrix>();
    a->adjustBrightness(0.2);
    b->adjustContrast(0.5);
    auto c = std::make_shared<ColorMatrix>();
    // The product a * b equals calling a's adjustment and then b's on one matrix.
    ColorMatrix::mulMatrixMatrix(a, b, c);
    ColorMatrix chained;
    chained.adjustBrightness(0.2).adjustContrast(0.5);
    expectValues(*c, chained.values(), "mul");
    ColorMatrix::mulMatrixMatrix(a, b, b); // out may be an input
    expectValues(*b, chained.values(), "mul in place");

    auto mid = std::make_shared<ColorMatrix>();
    ColorMatrix::blendMatrixMatrix(std::make_shared<ColorMatrix>(), a, mid, 0.5);
    // Halfway between the identity's offset 0 and the brightness offset 51.
    EXPECT_NEAR(mid->m15, 25.5, 1e-12);
    EXPECT_NEAR(mid->m11, 1, 1e-12);

    ColorMatrix m;
    // This first call multiplies the identity, so it simply loads the values. The second
    // multiplies on the right; on the left, the offset would be 1 + 3 = 4 instead of 7.
    m.mul(rows({2, 0, 0, 0, 1}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}));
    m.mul(rows({1, 0, 0, 0, 3}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}));
    EXPECT_EQ(m.m11, 2);
    EXPECT_EQ(m.m15, 7); // 2 * 3 + 1
}

TEST(ColorMatrixTest, HueRotationKeepsLuminanceAndComposes)
{
    ColorMatrix m;
    m.rotateHue(120);
    EXPECT_TRUE(m.hueInitialized);
    ASSERT_TRUE(m.preHue && m.postHue);
    // The colour changes, its luminance (second weight set) does not.
    auto lum = [](const fw::ArrayPtr& v) {
        // These weights differ from LR, LG and LB above, and hue rotation preserves only the
        // luminance measured with them. Measuring with the other set would not give a constant.
        return 0.3086 * (*v)[0].toFloat() + 0.6094 * (*v)[1].toFloat() + 0.082 * (*v)[2].toFloat();
    };
    auto c = fw::newArray({200, 50, 10, 255});
    double before = lum(c);
    m.transformVector(c);
    EXPECT_GT(std::fabs((*c)[0].toFloat() - 200), 50);
    EXPECT_NEAR(lum(c), before, 1e-9);
    // Three turns of 120 degrees are a full turn.
    m.rotateHue(120).rotateHue(120);
    expectValues(m, kIdentity, "three thirds", 1e-9);
    // A receiver's earlier adjustment is kept.
    ColorMatrix b;
    b.adjustBrightness(0.2).rotateHue(0);
    EXPECT_NEAR(b.m15, 51, 1e-9);
}

TEST(ColorMatrixTest, DeficiencyTypesByNameAndIndex)
{
    EXPECT_EQ(brisane::toString(ColorDeficiencyTypes::Protanomaly), "ColorDeficiencyTypes.Protanomaly");
    // Index 7 is the last valid one; 8 yields an empty result rather than an error, as does an
    // unknown name. Names are accepted with or without the type's prefix.
    EXPECT_EQ(brisane::colorDeficiencyByIndex(7), ColorDeficiencyTypes::Achromatomaly);
    EXPECT_FALSE(brisane::colorDeficiencyByIndex(8));
    EXPECT_EQ(brisane::colorDeficiencyByName("Deuteranopia"), ColorDeficiencyTypes::Deuteranopia);
    EXPECT_EQ(brisane::colorDeficiencyByName("ColorDeficiencyTypes.Tritanomaly"), ColorDeficiencyTypes::Tritanomaly);
    EXPECT_FALSE(brisane::colorDeficiencyByName("Purple"));
    // An enumeration is not a class in the registry.
    EXPECT_EQ(fw::Registry::get().find("com.brisane.utils.ColorDeficiencyTypes"), nullptr);
}

TEST(ColorMatrixTest, ByName)
{
    auto obj = fw::Registry::get().create("com.brisane.utils.ColorMatrix");
    ASSERT_TRUE(obj);
    std::vector<fw::Dynamic> noArgs;
    // Chained calls return the receiver; omitted arguments take defaults.
    fw::Dynamic r = fw::callMethod(obj, "threshold", std::vector<fw::Dynamic>{128});
    EXPECT_EQ(r.asObject().get(), obj.get());
    EXPECT_NEAR(fw::getField(obj, "m11").toFloat(), 256 * LR, 1e-9);
    fw::callMethod(obj, "identity", noArgs);
    fw::callMethod(obj, "applyColorDeficiency", std::vector<fw::Dynamic>{fw::Dynamic()}); // null: unchanged
    fw::callMethod(obj, "applyColorDeficiency", std::vector<fw::Dynamic>{"Achromatopsia"});
    EXPECT_NEAR(fw::getField(obj, "m21").toFloat(), 0.299, 1e-12);
    fw::callMethod(obj, "identity", noArgs);
    // A null amount takes the default of 1, so m11 becomes LR; an amount of 0 would have left it
    // at 1.
    fw::callMethod(obj, "colorize", std::vector<fw::Dynamic>{0xFF0000, fw::Dynamic()}); // amount 1
    EXPECT_NEAR(fw::getField(obj, "m11").toFloat(), LR, 1e-12);
    // A tolerance of 0 asks for exactly the double 1.0 / 3.
    EXPECT_NEAR(fw::Registry::get().getStatic("com.brisane.utils.ColorMatrix", "INV3").toFloat(), 1.0 / 3, 0);
}
