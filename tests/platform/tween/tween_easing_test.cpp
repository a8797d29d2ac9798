/*
 * Checks the easing functions against values worked out from their formulas: exact results at both
 * ends and chosen interior points within a small tolerance. The spring curve has its own test
 * because it swings past its target before it settles. The last test covers the lookup from a text
 * name to a curve. The tests share no state, so their order doesn't matter.
 */
#include "platform/tween/easing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

// Turns a loop index into a curve, which relies on the enumerators running from 0 to
// kEaseCurveCount - 1 without gaps.
EaseCurve curveAt(int i) {
    return static_cast<EaseCurve>(i);
}

// The comparison is exact, with no tolerance. The plain formulas don't all give that: an
// exponential ease-in of 2^(10(t - 1)) yields about 0.00098 at t = 0, so such ends need handling
// of their own.
TEST(Easing, EveryCurveIsExactAtBothEnds) {
    for (int i = 0; i < kEaseCurveCount; ++i) {
        EXPECT_EQ(ease(curveAt(i), 0.0f), 0.0f) << "curve " << i;
        EXPECT_EQ(ease(curveAt(i), 1.0f), 1.0f) << "curve " << i;
    }
}

TEST(Easing, InteriorValuesFollowTheEquations) {
    struct Case {
        EaseCurve curve;
        float t;
        double expected;
    };
    const double pi = 3.14159265358979;
    // The points give results that can be checked by hand: EaseInOutQuad at 0.25 is 2 * 0.25² =
    // 0.125, and EaseInCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2. Back and Elastic may leave the
    // range 0 to 1.
    const Case cases[] = {
        {EaseCurve::EaseInQuad, 0.5f, 0.25},
        {EaseCurve::EaseOutQuad, 0.5f, 0.75},
        {EaseCurve::EaseInOutQuad, 0.25f, 0.125},
        {EaseCurve::EaseInOutQuad, 0.75f, 0.875},
        {EaseCurve::EaseInCubic, 0.5f, 0.125},
        {EaseCurve::EaseOutCubic, 0.5f, 0.875},
        {EaseCurve::EaseInOutCubic, 0.25f, 0.0625},
        {EaseCurve::EaseInQuart, 0.5f, 0.0625},
        {EaseCurve::EaseOutQuart, 0.5f, 0.9375},
        {EaseCurve::EaseInOutQuart, 0.25f, 0.03125},
        {EaseCurve::EaseInQuint, 0.5f, 0.03125},
        {EaseCurve::EaseOutQuint, 0.5f, 0.96875},
        {EaseCurve::EaseInOutQuint, 0.75f, 0.984375},
        {EaseCurve::EaseInSine, 0.5f, 1 - std::cos(pi / 4)},
        {EaseCurve::EaseOutSine, 0.5f, std::sin(pi / 4)},
        {EaseCurve::EaseInOutSine, 0.25f, (1 - std::cos(pi / 4)) / 2},
        {EaseCurve::EaseInExpo, 0.5f, 0.03125},
        {EaseCurve::EaseOutExpo, 0.5f, 0.96875},
        {EaseCurve::EaseInOutExpo, 0.25f, 0.015625},
        {EaseCurve::EaseInCirc, 0.6f, 0.2},
        {EaseCurve::EaseOutCirc, 0.4f, 0.8},
        {EaseCurve::EaseInOutCirc, 0.3f, 0.1},
        {EaseCurve::Linear, 0.3f, 0.3},
        {EaseCurve::EaseOutBounce, 0.2f, 0.3025},
        {EaseCurve::EaseOutBounce, 0.5f, 0.765625},
        {EaseCurve::EaseInBounce, 0.5f, 0.234375},
        {EaseCurve::EaseInOutBounce, 0.25f, 0.1171875},
        {EaseCurve::EaseInBack, 0.5f, -0.0876975},
        {EaseCurve::EaseOutBack, 0.5f, 1.0876975},
        {EaseCurve::EaseInOutBack, 0.25f, -0.0996818},
        {EaseCurve::EaseInElastic, 0.5f, -0.015625},
        {EaseCurve::EaseOutElastic, 0.5f, 1.015625},
        {EaseCurve::EaseInOutElastic, 0.25f, 0.0119694},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ease(c.curve, c.t), c.expected, 2e-6)
            << "curve " << static_cast<int>(c.curve) << " at " << c.t;
    }
}

TEST(Easing, SpringOvershootsThenSettles) {
    // The expected value is about 1.176, well above the target of 1.
    EXPECT_NEAR(ease(EaseCurve::Spring, 1.0f / 3), 1 + 2.0 / 3 * std::exp(-4.0 / 3), 1e-5);
    EXPECT_GT(ease(EaseCurve::Spring, 1.0f / 3), 1.15f);
    EXPECT_LT(ease(EaseCurve::Spring, 2.0f / 3), 1.0f);
    EXPECT_NEAR(ease(EaseCurve::Spring, 0.9f), 1.0f, 0.01f);
}

// Names start with a lower-case letter and case matters; an unknown or empty name gives nullopt
// rather than a default curve.
TEST(Easing, CurvesAreFoundByTheirNames) {
    EXPECT_EQ(easeCurveNamed("easeInQuad"), EaseCurve::EaseInQuad);
    EXPECT_EQ(easeCurveNamed("linear"), EaseCurve::Linear);
    EXPECT_EQ(easeCurveNamed("spring"), EaseCurve::Spring);
    EXPECT_EQ(easeCurveNamed("easeInOutElastic"), EaseCurve::EaseInOutElastic);
    EXPECT_EQ(easeCurveNamed("EaseInQuad"), std::nullopt);
    EXPECT_EQ(easeCurveNamed(""), std::nullopt);
}

} // namespace
