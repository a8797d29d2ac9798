/*
 * Checks that the names given to eases and loops are ones the engine's own lookup understands, and
 * that they lead back to the same number, so the two sets of enumerations must keep one order.
 */
#include "tween/TweenKeys.h"

#include "platform/tween/easing.h"
#include "platform/tween/tween_params.h"

#include <gtest/gtest.h>

TEST(TweenKeys, NamesOfEasesAndLoops) {
    EXPECT_EQ(TweenKeys::Ease(EaseType::Linear), "linear");
    EXPECT_EQ(TweenKeys::Ease(EaseType::EaseInOutElastic), "easeInOutElastic");
    EXPECT_EQ(TweenKeys::Ease(EaseType::EaseInQuad), "easeInQuad");
    EXPECT_EQ(TweenKeys::Loop(LoopType::PingPong), "pingPong");
    EXPECT_EQ(TweenKeys::Loop(LoopType::None), "none");
    EXPECT_EQ(std::string(TweenKeys::onComplete), "oncomplete");
    EXPECT_EQ(std::string(TweenKeys::ignoreTimescale), "ignoretimescale");
}

TEST(TweenKeys, EveryNameReachesTheEngineAsTheSameCurveAndLoop) {
    for (int i = 0; i < 32; ++i) {
        const auto curve = platform::easeCurveNamed(TweenKeys::Ease(static_cast<EaseType>(i)));
        // Stops the test here, since reading an empty optional below would be undefined.
        ASSERT_TRUE(curve.has_value()) << TweenKeys::easeTypes[i];
        EXPECT_EQ(static_cast<int>(*curve), i) << TweenKeys::easeTypes[i];
    }
    for (int i = 0; i < 3; ++i) {
        const auto loop = platform::tweenLoopNamed(TweenKeys::Loop(static_cast<LoopType>(i)));
        ASSERT_TRUE(loop.has_value()) << TweenKeys::loopTypes[i];
        EXPECT_EQ(static_cast<int>(*loop), i);
    }
}

TEST(TweenKeys, ValuesOutsideTheEnumerationsHaveNoName) {
    // 32 and 3 are the first values past the 32 eases and three loops; they give an empty text
    // rather than an index past the tables.
    EXPECT_EQ(TweenKeys::Ease(static_cast<EaseType>(32)), "");
    EXPECT_EQ(TweenKeys::Ease(static_cast<EaseType>(255)), "");
    EXPECT_EQ(TweenKeys::Loop(static_cast<LoopType>(3)), "");
}
