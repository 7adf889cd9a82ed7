/*
 * Computes eased progress from one ease-in formula per curve and hands out the shared curve
 * objects. calculate() clamps its input and derives the other modes by mirroring the ease-in
 * shape, so a new curve needs only a case in easeIn(), an enum value and a family name. The
 * instances sit in a table built on first use, and the family class records reach them through
 * get().
 */
#include "framework/tween/Easing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "framework/rt/Reflect.h"

namespace fw {

namespace {

constexpr int curveCount = int(EaseCurve::Bounce) + 1;
constexpr double backOvershoot = 1.70158;

// Four parabolas of one steepness, each starting where the last reached 1. As n is d squared, the
// first hits 1 at k = 1/d; the next dips to 0.75 at 1.5/d and is back at 1 at 2/d.
double bounceOut(double k)
{
    constexpr double n = 7.5625, d = 2.75;
    if (k < 1 / d) return n * k * k;
    if (k < 2 / d) {
        k -= 1.5 / d;
        return n * k * k + 0.75;
    }
    if (k < 2.5 / d) {
        k -= 2.25 / d;
        return n * k * k + 0.9375;
    }
    k -= 2.625 / d;
    return n * k * k + 0.984375;
}

// The ease-in shape of each curve; `inOut` selects the softer variant that
// the two halves of an ease-in-out use for Back and Elastic.
double easeIn(EaseCurve c, double k, bool inOut)
{
    using std::numbers::pi;
    switch (c) {
    case EaseCurve::Linear: return k;
    case EaseCurve::Quad: return k * k;
    case EaseCurve::Cubic: return k * k * k;
    case EaseCurve::Quart: return k * k * k * k;
    case EaseCurve::Quint: return k * k * k * k * k;
    case EaseCurve::Sine: return 1 - std::cos(k * pi / 2);
    // Gives about 0.001 at k = 0, not 0; calculate() answers the end points itself.
    case EaseCurve::Expo: return std::exp2(10 * (k - 1));
    case EaseCurve::Circ: return 1 - std::sqrt(1 - k * k);
    case EaseCurve::Back: {
        const double s = inOut ? backOvershoot * 1.525 : backOvershoot;
        // Negative while k is below s / (s + 1), about 0.63 for the plain variant: this is the
        // pull backwards.
        return k * k * ((s + 1) * k - s);
    }
    case EaseCurve::Elastic: {
        const double period = inOut ? 0.45 : 0.3;
        return -std::exp2(10 * (k - 1)) * std::sin((k - 1 - period / 4) * 2 * pi / period);
    }
    case EaseCurve::Bounce: return 1 - bounceOut(1 - k);
    }
    return k;
}

ClassInfo makeFamily(EaseCurve c, const char* name)
{
    ClassInfo info(std::string("motion.easing.") + name, &Object::staticClassInfo());
    auto add = [&](const char* statName, EaseMode m) {
        StaticInfo s;
        // The instance is fetched when the static is read, not while the record is built.
        s.get = [c, m] { return Dynamic(Easing::get(c, m)); };
        info.addStatic(statName, std::move(s));
    };
    if (c == EaseCurve::Linear) {
        add("easeNone", EaseMode::In);
    } else {
        add("easeIn", EaseMode::In);
        add("easeOut", EaseMode::Out);
        add("easeInOut", EaseMode::InOut);
    }
    return info;
}

} // namespace

double Easing::calculate(double k) const
{
    if (!(k > 0)) return 0; // also NaN
    if (k >= 1) return 1;
    switch (mode_) {
    case EaseMode::In: return easeIn(curve_, k, false);
    // Ease-in turned half a circle: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    case EaseMode::Out: return 1 - easeIn(curve_, 1 - k, false);
    case EaseMode::InOut:
        // Each half is a half-size ease-in, the second one mirrored. Quad gives 0.125 at 0.25 and
        // 0.875 at 0.75, and the halves meet at 0.5.
        return k < 0.5 ? easeIn(curve_, 2 * k, true) / 2 : 1 - easeIn(curve_, 2 - 2 * k, true) / 2;
    }
    return k;
}

const EasingPtr& Easing::get(EaseCurve curve, EaseMode mode)
{
    static const auto all = [] {
        std::array<EasingPtr, curveCount * 3> a;
        // Linear's In entry is made first, so its other two modes can share it.
        for (int c = 0; c < curveCount; ++c)
            for (int m = 0; m < 3; ++m)
                a[size_t(c * 3 + m)] = c == 0 && m > 0 ? a[0] : std::make_shared<Easing>(EaseCurve(c), EaseMode(m));
        return a;
    }();
    // Three modes per curve in enum order: Quad with Out is 1 * 3 + 1 = 4.
    return all[size_t(int(curve) * 3 + int(mode))];
}

std::span<const ClassInfo> Easing::familyClassInfos()
{
    static const std::vector<ClassInfo> infos = [] {
        // Must stay in the order of EaseCurve, whose values index it.
        const char* names[curveCount] = {"Linear", "Quad", "Cubic", "Quart", "Quint", "Sine",
                                         "Expo",   "Circ", "Back",  "Elastic", "Bounce"};
        std::vector<ClassInfo> v;
        v.reserve(curveCount);
        for (int c = 0; c < curveCount; ++c) v.push_back(makeFamily(EaseCurve(c), names[c]));
        return v;
    }();
    return infos;
}

const ClassInfo& Easing::staticClassInfo()
{
    static const ClassInfo info = ClassBuilder<Easing>("motion.easing.IEasing", &Object::staticClassInfo())
                                      .method("calculate", &Easing::calculate)
                                      .build();
    return info;
}

} // namespace fw
