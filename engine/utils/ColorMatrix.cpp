/*
 * Builds and applies 4 by 5 colour matrices: each output channel, in the order red, green, blue,
 * alpha, is a weighted sum of the four inputs plus an offset in the fifth column, on a 0 to 255
 * scale. Adjustments such as invert build a plain Values array and multiply it in through concat,
 * so a later one acts on a colour before the earlier ones; the single-axis rotations and shears
 * replace the whole matrix instead. applyMatrix and transformVector run a colour through the
 * entries. rotateHue builds its helper matrices on first use, and staticClassInfo registers the
 * methods by name.
 */
#include "engine/utils/ColorMatrix.h"

#include <cmath>

#include "engine/utils/ARGB.h"
#include "engine/utils/Utils.h"
#include "framework/rt/Reflect.h"

namespace brisane {

// Each set of three luminance weights sums to 1, so a grey keeps its level. They are writable and
// read when an adjustment is called, so a change does not reach matrices already built.
double ColorMatrix::LUMA_R = 0.212671;
double ColorMatrix::LUMA_G = 0.71516;
double ColorMatrix::LUMA_B = 0.072169;
double ColorMatrix::LUMA_R2 = 0.3086;
double ColorMatrix::LUMA_G2 = 0.6094;
double ColorMatrix::LUMA_B2 = 0.082;
double ColorMatrix::INV3 = 1.0 / 3.0;

namespace {

using Values = ColorMatrix::Values;
// Turns degrees into the radians that std::cos and std::sin take.
constexpr double kRad = 0.01745329251994278;
constexpr double kGreenRotation = 39.182655; // used by the hue matrices

// Ties positions in row order to members: row r, column j is entry r * 5 + j, so m23 (row 1,
// column 2 from zero) is entry 7. Values arrays and the script names in staticClassInfo rely on
// the same order.
constexpr double ColorMatrix::*kEntries[20] = {
    &ColorMatrix::m11, &ColorMatrix::m12, &ColorMatrix::m13, &ColorMatrix::m14, &ColorMatrix::m15,
    &ColorMatrix::m21, &ColorMatrix::m22, &ColorMatrix::m23, &ColorMatrix::m24, &ColorMatrix::m25,
    &ColorMatrix::m31, &ColorMatrix::m32, &ColorMatrix::m33, &ColorMatrix::m34, &ColorMatrix::m35,
    &ColorMatrix::m41, &ColorMatrix::m42, &ColorMatrix::m43, &ColorMatrix::m44, &ColorMatrix::m45};

constexpr Values kIdentity = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

// Identity rows with the three colour rows replaced.
Values colourRows(const double red[5], const double green[5], const double blue[5])
{
    Values m = kIdentity;
    for (int j = 0; j < 5; ++j) {
        m[size_t(j)] = red[j];
        m[size_t(5 + j)] = green[j];
        m[size_t(10 + j)] = blue[j];
    }
    return m;
}

// Gives red, green and blue the same formula, so the output is a grey; alpha passes through.
Values sameColourRows(double r, double g, double b, double offset)
{
    const double row[5] = {r, g, b, 0, offset};
    return colourRows(row, row, row);
}

Values alphaRow(double r, double g, double b, double a, double offset)
{
    Values m = kIdentity;
    m[15] = r;
    m[16] = g;
    m[17] = b;
    m[18] = a;
    m[19] = offset;
    return m;
}

// Rotations about one colour axis and shears, as whole matrices.
Values rotationRed(double degrees)
{
    // Red keeps its identity row while green becomes c * G - s * B and blue s * G + c * B. At 90
    // degrees (0, 10, 0) turns into (0, 0, 10), up to rounding error.
    double c = std::cos(degrees * kRad), s = std::sin(degrees * kRad);
    return {1, 0, 0, 0, 0, 0, c, -s, 0, 0, 0, s, c, 0, 0, 0, 0, 0, 1, 0};
}
Values rotationGreen(double degrees)
{
    double c = std::cos(degrees * kRad), s = std::sin(degrees * kRad);
    return {c, 0, s, 0, 0, 0, 1, 0, 0, 0, -s, 0, c, 0, 0, 0, 0, 0, 1, 0};
}
Values rotationBlue(double degrees)
{
    double c = std::cos(degrees * kRad), s = std::sin(degrees * kRad);
    return {c, -s, 0, 0, 0, s, c, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
}
// Row and columns count from 0. The columns must differ from the row, or the channel's own weight
// of 1 is overwritten.
Values shear(int row, int col1, double v1, int col2, double v2)
{
    Values m = kIdentity;
    m[size_t(row * 5 + col1)] = v1;
    m[size_t(row * 5 + col2)] = v2;
    return m;
}
Values shearBlueM(double red, double green) { return shear(2, 0, red, 1, green); }

// Weight 1/n in each column whose bit is set (bits 1 R, 2 G, 4 B, 8 A).
void channelRow(int bits, double* row)
{
    // Dividing by the number of set bits makes the weights sum to 1: bits = 3 gives 0.5, 0.5, 0,
    // 0. With none set, w = 0 avoids a division by zero and the output is 0. Higher bits are
    // ignored.
    int count = (bits & 1) + ((bits >> 1) & 1) + ((bits >> 2) & 1) + ((bits >> 3) & 1);
    double w = count == 0 ? 0 : 1.0 / count;
    for (int j = 0; j < 4; ++j) row[j] = (bits >> j) & 1 ? w : 0;
    row[4] = 0;
}

// One line per ColorDeficiencyTypes value, in enumeration order because the value is the index.
// Each holds the red, green and blue output rows in turn, three weights apiece.
constexpr double kDeficiency[kColorDeficiencyCount][9] = {
    {0.567, 0.433, 0, 0.558, 0.442, 0, 0, 0.242, 0.758},
    {0.817, 0.183, 0, 0.333, 0.667, 0, 0, 0.125, 0.875},
    {0.625, 0.375, 0, 0.7, 0.3, 0, 0, 0.3, 0.7},
    {0.8, 0.2, 0, 0.258, 0.742, 0, 0, 0.142, 0.858},
    {0.95, 0.05, 0, 0, 0.433, 0.567, 0, 0.475, 0.525},
    {0.967, 0.033, 0, 0, 0.733, 0.267, 0, 0.183, 0.817},
    {0.299, 0.587, 0.114, 0.299, 0.587, 0.114, 0.299, 0.587, 0.114},
    {0.618, 0.32, 0.062, 0.163, 0.775, 0.062, 0.163, 0.32, 0.516}};

// T x M on plain values (row order, implicit fifth row 0 0 0 0 1).
Values product(const Values& t, const Values& m)
{
    // On a colour m acts first, then t. The offset of t is added in the last column alone, since
    // the implicit fifth row of m is 0 except there.
    Values out{};
    for (size_t r = 0; r < 4; ++r) {
        const double* tr = &t[r * 5];
        for (size_t j = 0; j < 5; ++j)
            out[r * 5 + j] =
                tr[0] * m[j] + tr[1] * m[5 + j] + tr[2] * m[10 + j] + tr[3] * m[15 + j] + (j == 4 ? tr[4] : 0);
    }
    return out;
}

std::shared_ptr<ColorMatrix> fromValues(const Values& v)
{
    auto m = std::make_shared<ColorMatrix>();
    m->set(v);
    return m;
}

} // namespace

ColorMatrix::ColorMatrix() : matrix(fw::newArray()) {}

Values ColorMatrix::values() const
{
    Values v;
    for (size_t i = 0; i < 20; ++i) v[i] = this->*kEntries[i];
    return v;
}

void ColorMatrix::set(const Values& v)
{
    for (size_t i = 0; i < 20; ++i) this->*kEntries[i] = v[i];
}

// Sets this to this x m, so m acts on a colour first and the old entries act on its result. On an
// identity, setAlpha(0.5) then invertAlpha() gives m44 = 0.5 * -1 = -0.5 and m45 = 0.5 * 255 =
// 127.5: an alpha of 55 is inverted to 200, then halved to 100.
void ColorMatrix::concat(const Values& m)
{
    // Row by row from that row's old entries: in place, no temporary matrix.
    for (size_t r = 0; r < 4; ++r) {
        double& t1 = this->*kEntries[r * 5];
        double& t2 = this->*kEntries[r * 5 + 1];
        double& t3 = this->*kEntries[r * 5 + 2];
        double& t4 = this->*kEntries[r * 5 + 3];
        double& t5 = this->*kEntries[r * 5 + 4];
        // Saved because t1 to t4 refer to the members and are overwritten while later columns
        // still need the old values. t5 needs no copy, as no other column reads it.
        double a = t1, b = t2, c = t3, d = t4;
        t1 = a * m[0] + b * m[5] + c * m[10] + d * m[15];
        t2 = a * m[1] + b * m[6] + c * m[11] + d * m[16];
        t3 = a * m[2] + b * m[7] + c * m[12] + d * m[17];
        t4 = a * m[3] + b * m[8] + c * m[13] + d * m[18];
        t5 = a * m[4] + b * m[9] + c * m[14] + d * m[19] + t5;
    }
}

void ColorMatrix::mul(const Values& v) { concat(v); }

ColorMatrix& ColorMatrix::identity()
{
    set(kIdentity);
    return *this;
}

ColorMatrix& ColorMatrix::invert()
{
    // Each colour becomes 255 - v, so 30 turns into 225; alpha keeps its identity row.
    concat({-1, 0, 0, 0, 255, 0, -1, 0, 0, 255, 0, 0, -1, 0, 255, 0, 0, 0, 1, 0});
    return *this;
}

ColorMatrix& ColorMatrix::adjustSaturation(double s)
{
    // s = 0 gives the luminance grey, s = 1 the unchanged colour, and larger values push channels
    // away from grey. For s = 0.5 the red row is about 0.606, 0.358, 0.036, which still sums to 1.
    double k = 1 - s, r = k * LUMA_R, g = k * LUMA_G, b = k * LUMA_B;
    const double red[5] = {r + s, g, b, 0, 0}, green[5] = {r, g + s, b, 0, 0}, blue[5] = {r, g, b + s, 0, 0};
    concat(colourRows(red, green, blue));
    return *this;
}

ColorMatrix& ColorMatrix::adjustBrightness(double v) { return adjustBrightnessRGB(v, v, v); }

ColorMatrix& ColorMatrix::adjustBrightnessRGB(double r, double g, double b)
{
    // The arguments are fractions of full scale: 0.2 adds 0.2 * 255 = 51.
    Values m = kIdentity;
    m[4] = r * 255;
    m[9] = g * 255;
    m[14] = b * 255;
    concat(m);
    return *this;
}

ColorMatrix& ColorMatrix::adjustContrast(double v) { return adjustContrastRGB(v, v, v); }

ColorMatrix& ColorMatrix::adjustContrastRGB(double r, double g, double b)
{
    // The offset comes to -128 * r, which holds 128 fixed: with r = 0.5, 128 maps to 192 - 64 =
    // 128 and 200 to 300 - 64 = 236. With r = -1 the channel is a constant 128.
    const double red[5] = {1 + r, 0, 0, 0, 128 * (1 - (1 + r))};
    const double green[5] = {0, 1 + g, 0, 0, 128 * (1 - (1 + g))};
    const double blue[5] = {0, 0, 1 + b, 0, 128 * (1 - (1 + b))};
    concat(colourRows(red, green, blue));
    return *this;
}

ColorMatrix& ColorMatrix::adjustHue(double degrees)
{
    double c = std::cos(degrees * kRad), s = std::sin(degrees * kRad);
    const double lr = LUMA_R, lg = LUMA_G, lb = LUMA_B;
    // While the luminance weights sum to 1, each row does too at any angle, so greys are left
    // alone; in the green row this needs 0.143 + 0.14 - 0.283 = 0. At 0 degrees, c = 1 and s = 0
    // give the identity.
    const double red[5] = {lr + c * (1 - lr) - s * lr, lg - c * lg - s * lg, lb - c * lb + s * (1 - lb), 0, 0};
    const double green[5] = {lr - c * lr + 0.143 * s, lg + c * (1 - lg) + 0.14 * s, lb - c * lb - 0.283 * s, 0, 0};
    const double blue[5] = {lr - c * lr - s * (1 - lr), lg - c * lg + s * lg, lb + c * (1 - lb) + s * lb, 0, 0};
    concat(colourRows(red, green, blue));
    return *this;
}

ColorMatrix& ColorMatrix::luminance2Alpha()
{
    // The colours become a constant 255 and alpha becomes the luminance. Setting m[18] to 0 drops
    // the old alpha, which would otherwise be added in.
    Values m = sameColourRows(0, 0, 0, 255);
    m[15] = LUMA_R;
    m[16] = LUMA_G;
    m[17] = LUMA_B;
    m[18] = 0;
    concat(m);
    return *this;
}

ColorMatrix& ColorMatrix::adjustAlphaContrast(double amount)
{
    concat(alphaRow(0, 0, 0, 1 + amount, 128 * (1 - (1 + amount))));
    return *this;
}

ColorMatrix& ColorMatrix::colorize(int32_t rgb, double amount)
{
    const double f = 0.00392156862745098;
    double cr = ((uint32_t(rgb) >> 16) & 0xFF) * f, cg = ((uint32_t(rgb) >> 8) & 0xFF) * f;
    double cb = (uint32_t(rgb) & 0xFF) * f;
    // At amount 1 each colour is the luminance times the tint's channel: for 0xFF0000 red gets the
    // luminance, green and blue get 0. At amount 0 only k = 1 on the diagonal remains, the
    // identity. The top byte of rgb plays no part.
    double k = 1 - amount;
    const double red[5] = {k + amount * cr * LUMA_R, amount * cr * LUMA_G, amount * cr * LUMA_B, 0, 0};
    const double green[5] = {amount * cg * LUMA_R, k + amount * cg * LUMA_G, amount * cg * LUMA_B, 0, 0};
    const double blue[5] = {amount * cb * LUMA_R, amount * cb * LUMA_G, k + amount * cb * LUMA_B, 0, 0};
    concat(colourRows(red, green, blue));
    return *this;
}

ColorMatrix& ColorMatrix::setChannels(int r, int g, int b, int a)
{
    // Starts from zeros because channelRow fills all four rows, alpha included. The masks 1, 2, 4,
    // 8 in that order give the identity.
    Values m{};
    channelRow(r, &m[0]);
    channelRow(g, &m[5]);
    channelRow(b, &m[10]);
    channelRow(a, &m[15]);
    concat(m);
    return *this;
}

ColorMatrix& ColorMatrix::average(double r, double g, double b)
{
    concat(sameColourRows(r, g, b, 0));
    return *this;
}

ColorMatrix& ColorMatrix::threshold(double threshold, double factor)
{
    // Computes factor * (luminance - threshold) for all three colours. With factor 256 and
    // threshold 128, a luminance of 129 gives 256 and 127 gives -256, which applyMatrix clamps to
    // 255 and 0.
    concat(sameColourRows(LUMA_R * factor, LUMA_G * factor, LUMA_B * factor, -factor * threshold));
    return *this;
}

ColorMatrix& ColorMatrix::desaturate()
{
    concat(sameColourRows(LUMA_R, LUMA_G, LUMA_B, 0));
    return *this;
}

ColorMatrix& ColorMatrix::setMultiplicators(double r, double g, double b, double a)
{
    concat({r, 0, 0, 0, 0, 0, g, 0, 0, 0, 0, 0, b, 0, 0, 0, 0, 0, a, 0});
    return *this;
}

ColorMatrix& ColorMatrix::clearChannels(bool red, bool green, bool blue, bool alpha)
{
    // Zeroes stored rows directly instead of going through concat, so the channel is cleared after
    // everything applied so far. Later concat calls keep it at 0, since they multiply and add to
    // zeros.
    const bool clearRow[4] = {red, green, blue, alpha};
    for (size_t r = 0; r < 4; ++r)
        if (clearRow[r])
            for (size_t j = 0; j < 5; ++j) this->*kEntries[r * 5 + j] = 0;
    return *this;
}

ColorMatrix& ColorMatrix::thresholdAlpha(double threshold, double factor)
{
    concat(alphaRow(0, 0, 0, factor, -factor * threshold));
    return *this;
}

ColorMatrix& ColorMatrix::averageRGB2Alpha() { return rgb2Alpha(INV3, INV3, INV3); }

ColorMatrix& ColorMatrix::invertAlpha()
{
    concat(alphaRow(0, 0, 0, -1, 255));
    return *this;
}

ColorMatrix& ColorMatrix::rgb2Alpha(double r, double g, double b)
{
    Values m = sameColourRows(0, 0, 0, 255);
    m[15] = r;
    m[16] = g;
    m[17] = b;
    m[18] = 0;
    concat(m);
    return *this;
}

ColorMatrix& ColorMatrix::setAlpha(double alpha)
{
    // Scales alpha rather than fixing it: 0.5 turns 200 into 100.
    concat(alphaRow(0, 0, 0, alpha, 0));
    return *this;
}

// Goes through set, so earlier adjustments are discarded, unlike rotateHue, which multiplies in.
// The other two axis rotations and the three shears replace the matrix in the same way.
ColorMatrix& ColorMatrix::rotateRed(double degrees)
{
    set(rotationRed(degrees));
    return *this;
}

ColorMatrix& ColorMatrix::rotateGreen(double degrees)
{
    set(rotationGreen(degrees));
    return *this;
}

ColorMatrix& ColorMatrix::rotateBlue(double degrees)
{
    set(rotationBlue(degrees));
    return *this;
}

ColorMatrix& ColorMatrix::shearRed(double green, double blue)
{
    set(shear(0, 1, green, 2, blue));
    return *this;
}

ColorMatrix& ColorMatrix::shearGreen(double red, double blue)
{
    set(shear(1, 0, red, 2, blue));
    return *this;
}

ColorMatrix& ColorMatrix::shearBlue(double red, double green)
{
    set(shearBlueM(red, green));
    return *this;
}

ColorMatrix& ColorMatrix::applyColorDeficiency(ColorDeficiencyTypes type)
{
    int i = int(type);
    // A value outside the enumeration leaves the matrix as it was instead of reading past the
    // table.
    if (i < 0 || i >= kColorDeficiencyCount) return *this;
    const double* w = kDeficiency[i];
    const double red[5] = {w[0], w[1], w[2], 0, 0}, green[5] = {w[3], w[4], w[5], 0, 0},
                 blue[5] = {w[6], w[7], w[8], 0, 0};
    concat(colourRows(red, green, blue));
    return *this;
}

// The hue matrices are built as chains of steps that act one after the
// other on a colour (each step composed with the ones before it), so that
// postHue undoes preHue exactly: rotateHue(0) leaves the matrix unchanged.
void ColorMatrix::initHue()
{
    // Runs once per matrix. LUMA_R2, LUMA_G2 and LUMA_B2 are read here, so changing them
    // afterwards does not alter this matrix's hue rotation.
    if (hueInitialized) return;
    hueInitialized = true;
    // Red rotation by 45 degrees, then green rotation: RotG x RotR.
    Values rot = product(rotationGreen(-kGreenRotation), rotationRed(45));
    auto probe = fromValues(rot);
    // Rotating the luminance weights gives the weights that yield the same luminance from rotated
    // colours. Dividing by the blue one makes the shear's blue row (red, green, 1), so after
    // preHue the blue channel is proportional to luminance. The blue rotation in rotateHue leaves
    // that channel alone, which is why turning the hue keeps this luminance.
    auto lum = fw::newArray({LUMA_R2, LUMA_G2, LUMA_B2, 1.0});
    probe->transformVector(lum);
    double red = (*lum)[0].toFloat() / (*lum)[2].toFloat();
    double green = (*lum)[1].toFloat() / (*lum)[2].toFloat();
    preHue = fromValues(product(shearBlueM(red, green), rot));
    // The same steps undone in reverse order.
    postHue = fromValues(product(product(rotationRed(-45), rotationGreen(kGreenRotation)), shearBlueM(-red, -green)));
}

ColorMatrix& ColorMatrix::rotateHue(double degrees)
{
    // Must come first: postHue and preHue are dereferenced below.
    initHue();
    // A colour passes preHue, the blue rotation, then postHue; like every
    // adjustment the whole acts before the receiver's earlier ones.
    concat(postHue->values());
    concat(rotationBlue(degrees));
    concat(preHue->values());
    return *this;
}

const std::shared_ptr<ARGB>& ColorMatrix::applyMatrix(const std::shared_ptr<ARGB>& source,
                                                      const std::shared_ptr<ARGB>& target) const
{
    if (!source || !target) fw::throwNullObject();
    // Ordered red, green, blue, alpha to match the matrix columns. All four outputs are finished
    // before target is written, so source and target may be the same object.
    const double in[4] = {source->r, source->g, source->b, source->a};
    double out[4];
    for (size_t r = 0; r < 4; ++r) {
        double v = this->*kEntries[r * 5] * in[0] + this->*kEntries[r * 5 + 1] * in[1] +
                   this->*kEntries[r * 5 + 2] * in[2] + this->*kEntries[r * 5 + 3] * in[3] +
                   this->*kEntries[r * 5 + 4];
        // A half rounds up, 127.5 to 128, and the limits then apply. target therefore holds whole
        // numbers from 0 to 255, the scale the offsets use.
        out[r] = Utils::clamp(std::trunc(v + 0.5), 0, 255);
    }
    target->r = out[0];
    target->g = out[1];
    target->b = out[2];
    target->a = out[3];
    return target;
}

const fw::ArrayPtr& ColorMatrix::transformVector(const fw::ArrayPtr& values) const
{
    if (!values) fw::throwNullObject();
    auto& a = *values;
    double in[4];
    // Missing elements count as 0, and the inputs are copied because the results overwrite them in
    // the caller's array. Nothing is rounded or clamped; initHue depends on that, as its weights
    // are below 1.
    for (size_t i = 0; i < 4; ++i) in[i] = i < a.size() ? a[i].toFloat() : 0;
    if (a.size() < 4) a.resize(4);
    for (size_t r = 0; r < 4; ++r)
        a[r] = this->*kEntries[r * 5] * in[0] + this->*kEntries[r * 5 + 1] * in[1] +
               this->*kEntries[r * 5 + 2] * in[2] + this->*kEntries[r * 5 + 3] * in[3] + this->*kEntries[r * 5 + 4];
    return values;
}

const fw::ArrayPtr& ColorMatrix::toArray(const fw::ArrayPtr& array) const
{
    if (!array) fw::throwNullObject();
    // A shorter array grows to 20; a longer one keeps its length and its tail.
    if (array->size() < 20) array->resize(20);
    for (size_t i = 0; i < 20; ++i) (*array)[i] = this->*kEntries[i];
    return array;
}

// On a colour b acts first, then a, the order a->concat would give, but a and b stay unchanged
// unless one of them is also out.
const std::shared_ptr<ColorMatrix>& ColorMatrix::mulMatrixMatrix(const std::shared_ptr<ColorMatrix>& a,
                                                                 const std::shared_ptr<ColorMatrix>& b,
                                                                 const std::shared_ptr<ColorMatrix>& out)
{
    if (!a || !b || !out) fw::throwNullObject();
    out->set(product(a->values(), b->values())); // safe when out is a or b
    return out;
}

const std::shared_ptr<ColorMatrix>& ColorMatrix::blendMatrixMatrix(const std::shared_ptr<ColorMatrix>& a,
                                                                   const std::shared_ptr<ColorMatrix>& b,
                                                                   const std::shared_ptr<ColorMatrix>& out, double t)
{
    if (!a || !b || !out) fw::throwNullObject();
    // Both inputs are copied first, so out may be a or b. t is not clamped: entries 1 and 3 give
    // 1.5 at t = 0.25 and 5 at t = 2.
    Values va = a->values(), vb = b->values(), v;
    for (size_t i = 0; i < 20; ++i) v[i] = (1 - t) * va[i] + t * vb[i];
    out->set(v);
    return out;
}

// ---- by name ------------------------------------------------------------------------------

namespace {
using Args = std::span<const fw::Dynamic>;
const fw::Dynamic& arg(Args a, size_t i) { return fw::detail::argAt(a, i); }
double num(Args a, size_t i) { return arg(a, i).toFloat(); }
double opt(Args a, size_t i, double def) { return arg(a, i).isNull() ? def : arg(a, i).toFloat(); }
int optInt(Args a, size_t i, int def) { return arg(a, i).isNull() ? def : arg(a, i).toInt(); }
Values twenty(Args a)
{
    Values v;
    for (size_t i = 0; i < 20; ++i) v[i] = num(a, i);
    return v;
}
// A deficiency kind given by index or by name; anything else is none.
std::optional<ColorDeficiencyTypes> deficiencyOf(const fw::Dynamic& d)
{
    // The number 2 selects Deuteranopia and 8 selects none; a string may carry the type prefix or
    // not.
    if (d.isNumber()) return colorDeficiencyByIndex(d.toInt());
    if (d.isString()) return colorDeficiencyByName(d.asString());
    return std::nullopt;
}
} // namespace

const fw::ClassInfo& ColorMatrix::staticClassInfo()
{
    using CM = ColorMatrix;
    static const fw::ClassInfo info = [] {
        fw::ClassBuilder<CM> cb("com.brisane.utils.ColorMatrix", &fw::Object::staticClassInfo());
        cb.ctor();
        static const char* const names[20] = {"m11", "m12", "m13", "m14", "m15", "m21", "m22", "m23", "m24", "m25",
                                              "m31", "m32", "m33", "m34", "m35", "m41", "m42", "m43", "m44", "m45"};
        // Names and kEntries are paired by position, so reordering one means reordering the other.
        for (size_t i = 0; i < 20; ++i) cb.field(names[i], kEntries[i]);
        cb.field("matrix", &CM::matrix)
            .field("preHue", &CM::preHue)
            .field("postHue", &CM::postHue)
            .field("hueInitialized", &CM::hueInitialized);
        // Adjustments return the receiver.
        auto chain = [&cb](const char* name, int arity, std::function<void(CM&, Args)> f) {
            cb.rawMethod(name, [f = std::move(f)](CM& self, Args a) -> fw::Dynamic {
                f(self, a);
                return fw::Dynamic(self.shared_from_this());
            }, arity);
        };
        chain("identity", 0, [](CM& m, Args) { m.identity(); });
        chain("invert", 0, [](CM& m, Args) { m.invert(); });
        chain("adjustSaturation", 1, [](CM& m, Args a) { m.adjustSaturation(num(a, 0)); });
        chain("adjustBrightness", 1, [](CM& m, Args a) { m.adjustBrightness(num(a, 0)); });
        chain("adjustBrightnessRGB", 3, [](CM& m, Args a) { m.adjustBrightnessRGB(num(a, 0), num(a, 1), num(a, 2)); });
        chain("adjustContrast", 1, [](CM& m, Args a) { m.adjustContrast(num(a, 0)); });
        chain("adjustContrastRGB", 3, [](CM& m, Args a) { m.adjustContrastRGB(num(a, 0), num(a, 1), num(a, 2)); });
        chain("adjustHue", 1, [](CM& m, Args a) { m.adjustHue(num(a, 0)); });
        chain("luminance2Alpha", 0, [](CM& m, Args) { m.luminance2Alpha(); });
        chain("adjustAlphaContrast", 1, [](CM& m, Args a) { m.adjustAlphaContrast(num(a, 0)); });
        chain("colorize", 2, [](CM& m, Args a) { m.colorize(arg(a, 0).toInt(), opt(a, 1, 1)); });
        chain("rotateHue", 1, [](CM& m, Args a) { m.rotateHue(num(a, 0)); });
        chain("setChannels", 4, [](CM& m, Args a) {
            // Null arguments become 1, 2, 4 and 8, so each output takes its own channel and four
            // nulls multiply in the identity.
            m.setChannels(optInt(a, 0, 1), optInt(a, 1, 2), optInt(a, 2, 4), optInt(a, 3, 8));
        });
        chain("average", 3, [](CM& m, Args a) {
            m.average(opt(a, 0, 0.33333333), opt(a, 1, 0.33333333), opt(a, 2, 0.33333333));
        });
        chain("threshold", 2, [](CM& m, Args a) { m.threshold(num(a, 0), opt(a, 1, 256)); });
        chain("desaturate", 0, [](CM& m, Args) { m.desaturate(); });
        chain("setMultiplicators", 4, [](CM& m, Args a) {
            m.setMultiplicators(opt(a, 0, 1), opt(a, 1, 1), opt(a, 2, 1), opt(a, 3, 1));
        });
        chain("clearChannels", 4, [](CM& m, Args a) {
            m.clearChannels(arg(a, 0).toBool(), arg(a, 1).toBool(), arg(a, 2).toBool(), arg(a, 3).toBool());
        });
        chain("thresholdAlpha", 2, [](CM& m, Args a) { m.thresholdAlpha(num(a, 0), opt(a, 1, 256)); });
        chain("averageRGB2Alpha", 0, [](CM& m, Args) { m.averageRGB2Alpha(); });
        chain("invertAlpha", 0, [](CM& m, Args) { m.invertAlpha(); });
        chain("rgb2Alpha", 3, [](CM& m, Args a) { m.rgb2Alpha(num(a, 0), num(a, 1), num(a, 2)); });
        chain("setAlpha", 1, [](CM& m, Args a) { m.setAlpha(num(a, 0)); });
        chain("rotateRed", 1, [](CM& m, Args a) { m.rotateRed(num(a, 0)); });
        chain("rotateGreen", 1, [](CM& m, Args a) { m.rotateGreen(num(a, 0)); });
        chain("rotateBlue", 1, [](CM& m, Args a) { m.rotateBlue(num(a, 0)); });
        chain("shearRed", 2, [](CM& m, Args a) { m.shearRed(num(a, 0), num(a, 1)); });
        chain("shearGreen", 2, [](CM& m, Args a) { m.shearGreen(num(a, 0), num(a, 1)); });
        chain("shearBlue", 2, [](CM& m, Args a) { m.shearBlue(num(a, 0), num(a, 1)); });
        chain("applyColorDeficiency", 1, [](CM& m, Args a) {
            // An unknown index or name skips the adjustment, yet chain still returns the receiver,
            // so a call sequence goes on.
            if (auto t = deficiencyOf(arg(a, 0))) m.applyColorDeficiency(*t);
        });
        cb.method("applyMatrix", &CM::applyMatrix)
            .method("transformVector", &CM::transformVector)
            .method("initHue", &CM::initHue)
            .method("toArray", &CM::toArray)
            .rawMethod("set", [](CM& m, Args a) -> fw::Dynamic { m.set(twenty(a)); return {}; }, 20)
            .rawMethod("mul", [](CM& m, Args a) -> fw::Dynamic { m.mul(twenty(a)); return {}; }, 20)
            .staticField("LUMA_R", &LUMA_R)
            .staticField("LUMA_G", &LUMA_G)
            .staticField("LUMA_B", &LUMA_B)
            .staticField("LUMA_R2", &LUMA_R2)
            .staticField("LUMA_G2", &LUMA_G2)
            .staticField("LUMA_B2", &LUMA_B2)
            .staticField("INV3", &INV3)
            .staticMethod("mulMatrixMatrix", &CM::mulMatrixMatrix)
            .staticMethod("blendMatrixMatrix", &CM::blendMatrixMatrix);
        return cb.build();
    }();
    return info;
}

} // namespace brisane
