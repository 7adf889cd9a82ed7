#pragma once
// A 4 x 5 colour transformation matrix with a library of colour adjustments.
//
// For a colour with channels R, G, B, A on the scale 0 to 255, output channel
// r is m_r1*R + m_r2*G + m_r3*B + m_r4*A + m_r5: columns 1 to 4 weigh the
// input red, green, blue and alpha, column 5 is an offset in channel units.
// Row order (m11 ... m15, m21 ... m45) is the order of set, mul, toArray and
// of a filter's 20 values.
//
// Every adjustment concatenates its matrix M onto the receiver, T = T x M,
// and returns the receiver for chaining: the adjustment made last acts on a
// colour first. Adjustments allocate nothing.

#include <array>
#include <memory>

#include "engine/utils/ColorDeficiencyTypes.h"
#include "framework/rt/Dynamic.h"
#include "framework/rt/Object.h"

namespace brisane {

class ARGB;

class ColorMatrix : public fw::Object {
    FW_CLASS_INFO
public:
    using Values = std::array<double, 20>; // row order

    double m11 = 1, m12 = 0, m13 = 0, m14 = 0, m15 = 0; // red output row
    double m21 = 0, m22 = 1, m23 = 0, m24 = 0, m25 = 0; // green output row
    double m31 = 0, m32 = 0, m33 = 1, m34 = 0, m35 = 0; // blue output row
    double m41 = 0, m42 = 0, m43 = 0, m44 = 1, m45 = 0; // alpha output row
    fw::ArrayPtr matrix;                   // empty; filters fill it with the 20 values
    std::shared_ptr<ColorMatrix> preHue;   // made by initHue
    std::shared_ptr<ColorMatrix> postHue;  // made by initHue
    bool hueInitialized = false;

    // Luminance weights (readable and writable by name).
    static double LUMA_R, LUMA_G, LUMA_B;
    static double LUMA_R2, LUMA_G2, LUMA_B2; // used by initHue only
    static double INV3;

    ColorMatrix();

    // ---- adjustments (concatenated; each returns the receiver) --------------
    ColorMatrix& identity(); // sets the identity
    ColorMatrix& invert();
    ColorMatrix& adjustSaturation(double s);
    ColorMatrix& adjustBrightness(double v);
    ColorMatrix& adjustBrightnessRGB(double r, double g, double b);
    ColorMatrix& adjustContrast(double v);
    ColorMatrix& adjustContrastRGB(double r, double g, double b);
    ColorMatrix& adjustHue(double degrees);
    ColorMatrix& luminance2Alpha();
    ColorMatrix& adjustAlphaContrast(double amount);
    ColorMatrix& colorize(int32_t rgb, double amount = 1);
    // A luminance-keeping hue rotation through the auxiliary matrices.
    ColorMatrix& rotateHue(double degrees);
    ColorMatrix& setChannels(int r = 1, int g = 2, int b = 4, int a = 8);
    ColorMatrix& average(double r = 0.33333333, double g = 0.33333333, double b = 0.33333333);
    ColorMatrix& threshold(double threshold, double factor = 256);
    ColorMatrix& desaturate();
    ColorMatrix& setMultiplicators(double r = 1, double g = 1, double b = 1, double a = 1);
    ColorMatrix& clearChannels(bool red = false, bool green = false, bool blue = false, bool alpha = false);
    ColorMatrix& thresholdAlpha(double threshold, double factor = 256);
    ColorMatrix& averageRGB2Alpha();
    ColorMatrix& invertAlpha();
    ColorMatrix& rgb2Alpha(double r, double g, double b);
    ColorMatrix& setAlpha(double alpha);
    // These replace the whole matrix.
    ColorMatrix& rotateRed(double degrees);
    ColorMatrix& rotateGreen(double degrees);
    ColorMatrix& rotateBlue(double degrees);
    ColorMatrix& shearRed(double green, double blue);
    ColorMatrix& shearGreen(double red, double blue);
    ColorMatrix& shearBlue(double red, double green);
    ColorMatrix& applyColorDeficiency(ColorDeficiencyTypes type); // a value outside the 8 changes nothing

    // ---- utilities ------------------------------------------------------------
    // Source and target channels are read as 0 to 255; results are rounded,
    // clamped to 0 to 255 and stored in target (which may be the source).
    const std::shared_ptr<ARGB>& applyMatrix(const std::shared_ptr<ARGB>& source,
                                             const std::shared_ptr<ARGB>& target) const;
    // Entries 0 to 3 as R, G, B, A (missing ones read 0) become the output
    // channels; the array grows to at least four entries.
    const fw::ArrayPtr& transformVector(const fw::ArrayPtr& values) const;
    void initHue();
    const fw::ArrayPtr& toArray(const fw::ArrayPtr& array) const; // entries 0 to 19, row order
    void set(const Values& v);
    void mul(const Values& v); // concatenates the matrix of these rows
    Values values() const;

    static const std::shared_ptr<ColorMatrix>& mulMatrixMatrix(const std::shared_ptr<ColorMatrix>& a,
                                                               const std::shared_ptr<ColorMatrix>& b,
                                                               const std::shared_ptr<ColorMatrix>& out);
    static const std::shared_ptr<ColorMatrix>& blendMatrixMatrix(const std::shared_ptr<ColorMatrix>& a,
                                                                 const std::shared_ptr<ColorMatrix>& b,
                                                                 const std::shared_ptr<ColorMatrix>& out, double t);

private:
    // T = T x M for a 4 x 5 M in row order.
    void concat(const Values& m);
};

} // namespace brisane
