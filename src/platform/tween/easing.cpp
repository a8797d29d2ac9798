/*
 * Turns linear progress into eased progress. ease() passes the curve and t to evaluate(), whose
 * switch picks a stateless formula working in double, and narrows the result to float at the end.
 * The in-out forms squeeze an in shape into the first half and an out shape into the second,
 * meeting at 0.5. The name lookups share the header's table, whose order must match the
 * enumeration.
 */
#include "platform/tween/easing.h"

#include "platform/core/enum_names.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

// Robert Penner's equations, normalised to a start of 0, a change of 1 and a duration of 1.
// Computed in double so that the ends come out exact in float.
constexpr double kPi = std::numbers::pi;
// With this value inBack dips to about -0.1 near t = 0.42.
constexpr double kBackOvershoot = 1.70158;
// Length of one elastic swing, in units of t.
constexpr double kElasticPeriod = 0.3;

double inPower(double t, int power) {
    return std::pow(t, power);
}
double outPower(double t, int power) {
    return 1 - std::pow(1 - t, power);
}
// The second half is the first one turned about (0.5, 0.5): with power 2, t = 0.75 gives 1 - 0.5^2
// / 2 = 0.875.
double inOutPower(double t, int power) {
    return t < 0.5 ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 - 2 * t, power) / 2;
}

// The test for 0 is needed because the power never reaches it: the formula alone would start at
// 2^-10, about 0.001.
double inExpo(double t) {
    return t == 0 ? 0 : std::exp2(10 * (t - 1));
}
double outExpo(double t) {
    return t == 1 ? 1 : 1 - std::exp2(-10 * t);
}
double inOutExpo(double t) {
    if (t == 0 || t == 1) {
        return t;
    }
    return t < 0.5 ? std::exp2(20 * t - 10) / 2 : 1 - std::exp2(10 - 20 * t) / 2;
}

// Needs t in 0..1: beyond 1 the root's argument is negative and the result is NaN.
double inCirc(double t) {
    return 1 - std::sqrt(1 - t * t);
}
double outCirc(double t) {
    return std::sqrt(1 - (t - 1) * (t - 1));
}
double inOutCirc(double t) {
    const double u = 2 * t;
    return u < 1 ? (1 - std::sqrt(1 - u * u)) / 2 : (std::sqrt(1 - (u - 2) * (u - 2)) + 1) / 2;
}

// Four parabolas of equal steepness that meet at height 1. Since k is 2.75 squared, the first
// reaches 1 at t = 1 / 2.75; the later ones bottom out at 0.75, 0.9375 and 0.984375. For example,
// t = 0.5 falls in the second and gives 0.015625 + 0.75 = 0.765625.
double outBounce(double t) {
    constexpr double k = 7.5625;
    if (t < 1 / 2.75) {
        return k * t * t;
    }
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return k * t * t + 0.984375;
}
double inBounce(double t) {
    return 1 - outBounce(1 - t);
}
double inOutBounce(double t) {
    return t < 0.5 ? inBounce(2 * t) / 2 : outBounce(2 * t - 1) / 2 + 0.5;
}

// (s + 1)u - s written as s(u - 1) + u, so that the ends cancel exactly.
double inBack(double t) {
    constexpr double s = kBackOvershoot;
    return t * t * (s * (t - 1) + t);
}
double outBack(double t) {
    constexpr double s = kBackOvershoot;
    const double u = t - 1;
    return u * u * (s * (u + 1) + u) + 1;
}
double inOutBack(double t) {
    // The larger overshoot makes up for halving the result: each half still passes its end by
    // about 0.1.
    constexpr double s = kBackOvershoot * 1.525;
    double u = 2 * t;
    if (u < 1) {
        return u * u * (s * (u - 1) + u) / 2;
    }
    u -= 2;
    return (u * u * (s * (u + 1) + u) + 2) / 2;
}

// The quarter-period shift puts the sine at -1 when t = 1, so the swing lands on 1. At t = 0 the
// formula would leave about -0.0005, hence the early return.
double inElastic(double t) {
    if (t == 0 || t == 1) {
        return t;
    }
    constexpr double p = kElasticPeriod;
    const double u = t - 1;
    return -std::exp2(10 * u) * std::sin((u - p / 4) * 2 * kPi / p);
}
double outElastic(double t) {
    if (t == 0 || t == 1) {
        return t;
    }
    constexpr double p = kElasticPeriod;
    return std::exp2(-10 * t) * std::sin((t - p / 4) * 2 * kPi / p) + 1;
}
// Here u runs from -1 to 1. At u = 0 the wave is -1, so both branches give 0.5 and the halves
// join.
double inOutElastic(double t) {
    if (t == 0 || t == 1) {
        return t;
    }
    constexpr double p = kElasticPeriod * 1.5;
    const double u = 2 * t - 1;
    const double wave = std::sin((u - p / 4) * 2 * kPi / p);
    return u < 0 ? -std::exp2(10 * u) * wave / 2 : std::exp2(-10 * u) * wave / 2 + 1;
}

// Our own spring: a third of the way in it is past the end by about a sixth, then it swings
// back under the end and settles. The (1 - t) factor pins both ends exactly.
double spring(double t) {
    // The cosine is 0 at t = 1/6, 1/2 and 5/6, where the curve crosses 1; at t = 2/3 it is back
    // down to about 0.977.
    return 1 - (1 - t) * std::exp(-4 * t) * std::cos(3 * kPi * t);
}

double evaluate(EaseCurve curve, double t) {
    switch (curve) {
    case EaseCurve::EaseInQuad:
        return inPower(t, 2);
    case EaseCurve::EaseOutQuad:
        return outPower(t, 2);
    case EaseCurve::EaseInOutQuad:
        return inOutPower(t, 2);
    case EaseCurve::EaseInCubic:
        return inPower(t, 3);
    case EaseCurve::EaseOutCubic:
        return outPower(t, 3);
    case EaseCurve::EaseInOutCubic:
        return inOutPower(t, 3);
    case EaseCurve::EaseInQuart:
        return inPower(t, 4);
    case EaseCurve::EaseOutQuart:
        return outPower(t, 4);
    case EaseCurve::EaseInOutQuart:
        return inOutPower(t, 4);
    case EaseCurve::EaseInQuint:
        return inPower(t, 5);
    case EaseCurve::EaseOutQuint:
        return outPower(t, 5);
    case EaseCurve::EaseInOutQuint:
        return inOutPower(t, 5);
    case EaseCurve::EaseInSine:
        return 1 - std::cos(t * kPi / 2);
    case EaseCurve::EaseOutSine:
        return std::sin(t * kPi / 2);
    case EaseCurve::EaseInOutSine:
        return (1 - std::cos(kPi * t)) / 2;
    case EaseCurve::EaseInExpo:
        return inExpo(t);
    case EaseCurve::EaseOutExpo:
        return outExpo(t);
    case EaseCurve::EaseInOutExpo:
        return inOutExpo(t);
    case EaseCurve::EaseInCirc:
        return inCirc(t);
    case EaseCurve::EaseOutCirc:
        return outCirc(t);
    case EaseCurve::EaseInOutCirc:
        return inOutCirc(t);
    case EaseCurve::Linear:
        return t;
    case EaseCurve::Spring:
        return spring(t);
    case EaseCurve::EaseInBounce:
        return inBounce(t);
    case EaseCurve::EaseOutBounce:
        return outBounce(t);
    case EaseCurve::EaseInOutBounce:
        return inOutBounce(t);
    case EaseCurve::EaseInBack:
        return inBack(t);
    case EaseCurve::EaseOutBack:
        return outBack(t);
    case EaseCurve::EaseInOutBack:
        return inOutBack(t);
    case EaseCurve::EaseInElastic:
        return inElastic(t);
    case EaseCurve::EaseOutElastic:
        return outElastic(t);
    case EaseCurve::EaseInOutElastic:
        return inOutElastic(t);
    }
    // Reached by a value outside the enumeration, such as a cast integer, which then runs linear.
    return t;
}

} // namespace

// t is not clamped here, so the caller must keep it in 0..1.
float ease(EaseCurve curve, float t) {
    return static_cast<float>(evaluate(curve, t));
}

std::string_view easeCurveName(EaseCurve curve) {
    return nameOf(kEaseCurveNames, curve);
}

// The tween engine answers an empty result with a warning and the linear curve.
std::optional<EaseCurve> easeCurveNamed(std::string_view name) {
    return valueNamed<EaseCurve>(kEaseCurveNames, name);
}

} // namespace platform
