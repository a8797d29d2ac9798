/*
 * Checks the easing functions as plain mathematics, with no tween running. Loops over all curve
 * numbers test what holds for each curve: exact ends and no jumps in between. A table of single
 * points then pins down the formulas, and the spring has a test of its own. The last test covers
 * the lookup from a name to a curve. The loops take their range from kEaseCurveCount, so a curve
 * added within that count is covered by them, but needs its own table entry for its inner values.
 */
#include "platform/tween/easing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace platform;

namespace {

// Relies on the curves being numbered without gaps from 0 to kEaseCurveCount - 1.
EaseCurve curveAt(int i) {
    return static_cast<EaseCurve>(i);
}

TEST(Easing, EveryCurveIsExactAtBothEnds) {
    for (int i = 0; i < kEaseCurveCount; ++i) {
        // Compared exactly, not within a tolerance: a formula that only comes close to 0 or 1
        // through rounding fails here.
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
    // The in and in-out values mirror the out curve. For the bounce at 0.5, out gives 0.765625, so
    // in gives 1 - 0.765625 = 0.234375, and in-out at 0.25 is half of that, 0.1171875.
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
        // One point on each of the bounce's four arcs; in units of 2.75 t each arc is
        // (u - c)^2 plus its height.
        {EaseCurve::EaseOutBounce, 0.2f, 0.3025},
        {EaseCurve::EaseOutBounce, 0.5f, 0.765625},
        {EaseCurve::EaseOutBounce, 0.8f, 0.94},
        {EaseCurve::EaseOutBounce, 0.95f, 0.98453125},
        {EaseCurve::EaseInBounce, 0.5f, 0.234375},
        {EaseCurve::EaseInBounce, 0.2f, 0.06},
        {EaseCurve::EaseInBounce, 0.05f, 0.01546875},
        {EaseCurve::EaseInOutBounce, 0.25f, 0.1171875},
        {EaseCurve::EaseInOutBounce, 0.9f, 0.97},
        {EaseCurve::EaseInBack, 0.5f, -0.0876975},
        {EaseCurve::EaseOutBack, 0.5f, 1.0876975},
        {EaseCurve::EaseInOutBack, 0.25f, -0.0996818},
        {EaseCurve::EaseInElastic, 0.5f, -0.015625},
        {EaseCurve::EaseOutElastic, 0.5f, 1.015625},
        {EaseCurve::EaseInOutElastic, 0.25f, 0.0119694},
    };
    for (const Case& c : cases) {
        // The tolerance leaves room for float rounding only; a slightly wrong constant in a
        // formula exceeds it.
        EXPECT_NEAR(ease(c.curve, c.t), c.expected, 2e-6)
            << "curve " << static_cast<int>(c.curve) << " at " << c.t;
    }
}

// Where the pieces of a piecewise curve meet (the bounce's arcs, the halves of every in-out
// curve) a wrong constant shows as a jump: no step along any curve is far larger than the steps
// beside it.
TEST(Easing, EveryCurveRunsWithoutAJump) {
    constexpr int kSteps = 20000;
    for (int i = 0; i < kEaseCurveCount; ++i) {
        std::vector<double> values;
        for (int k = 0; k <= kSteps; ++k) {
            values.push_back(ease(curveAt(i), static_cast<float>(k) / kSteps));
        }
        // Each step needs a neighbour on both sides, values k - 1 and k + 2, so the very first and
        // last steps serve only as neighbours.
        for (int k = 1; k + 2 <= kSteps; ++k) {
            const double step = std::abs(values[k + 1] - values[k]);
            const double beside = std::max(std::abs(values[k] - values[k - 1]),
                                           std::abs(values[k + 2] - values[k + 1]));
            // The larger neighbour counts, so a curve may turn sharply or go flat on one side. The
            // small constant absorbs rounding where the curve hardly moves. On the linear curve a
            // step is 0.00005, so anything above about 0.00021 is a jump.
            EXPECT_LE(step, 4 * beside + 1e-5)
                << "curve " << i << " jumps at " << static_cast<double>(k) / kSteps;
        }
    }
}

TEST(Easing, SpringOvershootsThenSettles) {
    // The expected peak is 1 + 0.6667 * 0.2636, about 1.176. By two thirds the spring has swung
    // back below 1, and at 0.9 it is within a hundredth of it.
    EXPECT_NEAR(ease(EaseCurve::Spring, 1.0f / 3), 1 + 2.0 / 3 * std::exp(-4.0 / 3), 1e-5);
    EXPECT_GT(ease(EaseCurve::Spring, 1.0f / 3), 1.15f);
    EXPECT_LT(ease(EaseCurve::Spring, 2.0f / 3), 1.0f);
    EXPECT_NEAR(ease(EaseCurve::Spring, 0.9f), 1.0f, 0.01f);
}

TEST(Easing, CurvesAreFoundByTheirNames) {
    EXPECT_EQ(easeCurveNamed("easeInQuad"), EaseCurve::EaseInQuad);
    EXPECT_EQ(easeCurveNamed("linear"), EaseCurve::Linear);
    EXPECT_EQ(easeCurveNamed("spring"), EaseCurve::Spring);
    EXPECT_EQ(easeCurveNamed("easeInOutElastic"), EaseCurve::EaseInOutElastic);
    // Names are matched with their case; an unknown or empty name gives no curve rather than a
    // default.
    EXPECT_EQ(easeCurveNamed("EaseInQuad"), std::nullopt);
    EXPECT_EQ(easeCurveNamed(""), std::nullopt);
}

} // namespace
