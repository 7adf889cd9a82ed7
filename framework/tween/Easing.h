#pragma once
// Easing curves of the tweening kit. An Easing maps the linear progress of a
// tween (0 at its start, 1 at its end) to the eased progress. The curves are
// shared instances, so scripts can pass them around as Dynamic values; they
// are reached by name as the statics of the curve families:
//
//   motion.easing.Linear   easeNone
//   motion.easing.Quad     easeIn  easeOut  easeInOut   (and likewise Cubic,
//                          Quart, Quint, Sine, Expo, Circ, Back, Elastic, Bounce)
//
// The instances themselves are of class "motion.easing.IEasing", whose one
// method is calculate(k).

#include <cstdint>
#include <memory>
#include <span>

#include "framework/rt/Object.h"

namespace fw {

enum class EaseCurve : uint8_t { Linear, Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Back, Elastic, Bounce };
enum class EaseMode : uint8_t { In, Out, InOut };

class Easing;
using EasingPtr = std::shared_ptr<Easing>;

class Easing : public Object {
    FW_CLASS_INFO
public:
    Easing(EaseCurve curve, EaseMode mode) : curve_(curve), mode_(mode) {}

    // Eased progress of k; k is clamped to 0..1. Every curve maps 0 to 0 and
    // 1 to 1 (Back and Elastic overshoot in between).
    double calculate(double k) const;

    EaseCurve curve() const { return curve_; }
    EaseMode mode() const { return mode_; }

    // The shared instance of a curve; every mode of Linear is the same one.
    static const EasingPtr& get(EaseCurve curve, EaseMode mode);
    // Linear.easeNone, the default of every tween.
    static const EasingPtr& linear() { return get(EaseCurve::Linear, EaseMode::In); }

    // The class records of the curve families ("motion.easing.Quad", ...),
    // whose statics are the shared instances; registered with the class.
    static std::span<const ClassInfo> familyClassInfos();

private:
    EaseCurve curve_;
    EaseMode mode_;
};

} // namespace fw
