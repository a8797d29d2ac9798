/*
 * Exercises small components that set a node's transform, picture, slider or visible child, some
 * on a call and some as frames of 0.04 s pass. The base fixture builds a hidden node, and the
 * tests on it configure a component before activating it. For the slider component a second
 * fixture does this work itself, so its tests begin with the node active and one frame already
 * run, and set any timing fields just before calling init.
 */
#include "widgets/BlinkLumito.h"
#include "widgets/ImageLerp.h"
#include "widgets/Parallax.h"
#include "widgets/SliderLerp.h"
#include "widgets/UITransform.h"

#include "platform/core/random.h"
#include "platform/graphics/image.h"
#include "platform/graphics/slider.h"
#include "platform/scene/node.h"

#include "support/engine_fixture.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class BehaviourTest : public testsupport::EngineTest {
protected:
    BehaviourTest() {
        frames(1);
        node.setActive(false);
    }
    // Initialised before the constructor body runs, which is why the body can use it; root() comes
    // from the base and is ready by then.
    Node& node = root().createChild("Behaving");
};

TEST_F(BehaviourTest, UITransformNudgesAreSwitchedAndShown) {
    node.localScale = {2, 2, 1};
    node.setLocalPosition({10, 20, 0});
    auto& nudge = node.addComponent<UITransform>();
    nudge.ScaleDelta = {1.1f, 1.1f};
    nudge.PositionDelta = {5, -5};
    nudge.RotateDeltaZ = 15;
    node.setActive(true);
    frames(1);

    // ScaleDelta multiplies, 2 * 1.1 = 2.2, while the position and angle deltas are added. The Do
    // calls switch a nudge on and show it at once; Exit shows the rest pose but leaves the
    // switches alone, so Enter brings the nudge back.
    nudge.DoScale();
    EXPECT_FLOAT_EQ(node.localScale.x, 2.2f);
    EXPECT_FLOAT_EQ(node.localScale.y, 2.2f);
    nudge.Exit();
    EXPECT_EQ(node.localScale, Vec3(2, 2, 1));
    nudge.Enter();
    EXPECT_FLOAT_EQ(node.localScale.x, 2.2f);
    nudge.UndoScale();
    nudge.Enter();
    EXPECT_EQ(node.localScale, Vec3(2, 2, 1)) << "a switched-off nudge is not shown";

    nudge.DoPosition();
    nudge.DoPosition();
    EXPECT_EQ(node.localPosition(), Vec3(15, 15, 0)) << "rest + delta, not + 2 delta";
    nudge.DoRotation();
    EXPECT_NEAR(node.localEulerAngles().z, 15, 1e-4);
    nudge.Exit();
    EXPECT_EQ(node.localPosition(), Vec3(10, 20, 0));
    EXPECT_NEAR(node.localEulerAngles().z, 0, 1e-4);
}

TEST_F(BehaviourTest, ParallaxFollowsItsReferenceByAFactor) {
    Node& reference = root().createChild("Reference");
    reference.setLocalPosition({-300, 80, 0});
    node.setLocalPosition({40, 60, 7});
    auto& follow = node.addComponent<Parallax>();
    follow.ReferenceTransform = &reference;
    follow.Horizontal = true;
    follow.HorizontalPerCent = 0.5f;
    node.setActive(true);
    frames(1);
    // x is -300 * 0.5 = -150, y stays at 60 because Vertical is not set, and z goes from 7 to 0.
    EXPECT_EQ(node.localPosition(), Vec3(-150, 60, 0));

    follow.Horizontal = false;
    follow.Vertical = true;
    reference.setLocalPosition({-200, 100, 0});
    frames(1);
    EXPECT_EQ(node.localPosition(), Vec3(-150, 100, 0)) << "keeps its own x";
}

TEST_F(BehaviourTest, ImageLerpPicksAPictureByValue) {
    auto& image = node.addComponent<Image>();
    auto& pick = node.addComponent<ImageLerp>();
    for (int i = 0; i < 5; ++i) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = std::to_string(i);
        pick.ImagesList.push_back(sprite);
    }
    node.setActive(true);
    frames(1);
    EXPECT_EQ(image.sprite->name, "0");

    // The index is the value kept within 0 and 1, times the last index 4, rounded down: 0.24 gives
    // 0.96 and picture 0, 0.99 gives 3.96 and picture 3, so the last picture needs a full 1.
    const std::pair<float, std::string> cases[] = {{0.24f, "0"}, {0.25f, "1"}, {0.99f, "3"},
                                                   {1, "4"},     {7, "4"},     {-1, "0"}};
    for (const auto& [value, shown] : cases) {
        pick.Value(value);
        EXPECT_EQ(image.sprite->name, shown) << value;
    }
    pick.Value(7);
    EXPECT_EQ(pick.Value(), 1.0f);
}

TEST_F(BehaviourTest, ImageLerpWithoutPicturesLeavesTheImageAlone) {
    auto& image = node.addComponent<Image>();
    auto authored = std::make_shared<Sprite>();
    image.sprite = authored;
    auto& pick = node.addComponent<ImageLerp>();
    node.setActive(true);
    frames(1);
    pick.Value(0.5f);
    EXPECT_EQ(image.sprite, authored);
    EXPECT_EQ(pick.Value(), 0.5f);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "ImageLerp on \"Behaving\" has no pictures"));
}

class SliderLerpTest : public BehaviourTest {
protected:
    SliderLerpTest() {
        slider = &node.addComponent<Slider>();
        lerp = &node.addComponent<SliderLerp>();
        lerp->finishLerp = [this] { finishedAt.push_back(now()); };
        node.setActive(true);
        frames(1);
    }
    Slider* slider = nullptr;
    SliderLerp* lerp = nullptr;
    std::vector<double> finishedAt;
};

TEST_F(SliderLerpTest, DurationModeFillsToTheTargetThenReportsAfterTheWait) {
    lerp->timeLerpInSeconds = 2;
    lerp->timeToFinish = 1;
    const double startedAt = now();
    lerp->init(0.5f);
    double reachedAt = -1;
    for (int i = 0; i < 150 && finishedAt.empty(); ++i) {
        frames(1);
        if (reachedAt < 0 && slider->value() >= 0.5f) {
            reachedAt = now();
        }
    }
    EXPECT_NEAR(reachedAt - startedAt, 2.0, 0.041);
    ASSERT_EQ(finishedAt.size(), 1u);
    // The next frame's update finds the slider at the target; the report comes 1 s after it.
    EXPECT_NEAR(finishedAt[0] - (reachedAt + 0.04), 1.0, 1e-6);
    // One step is 0.5 / 50 frames = 0.01, so the slider may stand one step past the target.
    EXPECT_NEAR(slider->value(), 0.5f, 0.011f);
}

TEST_F(SliderLerpTest, SpeedModeNeverReachesATargetAboveTheMaximum) {
    lerp->speedLerp = 1;
    lerp->init(2);
    seconds(4);
    // The slider holds at its maximum of 1, so its value does not get to the target of 2 that
    // would end the run.
    EXPECT_EQ(slider->value(), 1.0f);
    EXPECT_TRUE(finishedAt.empty());
}

TEST_F(SliderLerpTest, NoTargetReportsAtOnceAndMovesNothing) {
    lerp->timeLerpInSeconds = 1;
    lerp->init(0);
    // Checked before any frame runs: the report comes from inside init.
    EXPECT_EQ(finishedAt.size(), 1u);
    frames(10);
    EXPECT_EQ(slider->value(), 0.0f);
    EXPECT_EQ(finishedAt.size(), 1u);
}

TEST_F(SliderLerpTest, NeitherDurationNorSpeedIsAnErrorAndStartsNothing) {
    lerp->init(0.5f);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Time and Speed is 0 or less"));
    seconds(3);
    EXPECT_EQ(slider->value(), 0.0f);
    EXPECT_TRUE(finishedAt.empty());
}

TEST_F(BehaviourTest, BlinkAlternatesOpenAndClosedForRandomStretches) {
    Random::instance().seed(42);
    Node& open = node.createChild("Open");
    Node& closed = node.createChild("Closed");
    auto& blink = node.addComponent<BlinkLumito>();
    blink.openEyes = &open;
    blink.closeEyes = &closed;
    // Open stretches last between 2 and 2 + 3 s and end on a frame, hence the upper limit of 5.04
    // below. A delta of 0 fixes the closed stretch at 0.1 s, which ends on the third frame, at
    // 0.12 s.
    blink.minOpenEyes = 2;
    blink.deltaOpenEyes = 3;
    blink.minCloseEyes = 0.1f;
    blink.deltaCloseEyes = 0;
    node.setActive(true);

    // Stretches of each look, measured in frames of 0.04 s.
    std::vector<std::pair<bool, double>> stretches;
    // Assumes the first look is open; starting closed would record an open stretch of one frame
    // and fail the lower limit.
    bool wasOpen = true;
    double since = now();
    for (int i = 0; i < 25 * 40; ++i) {
        frames(1);
        ASSERT_NE(open.activeSelf(), closed.activeSelf());
        if (open.activeSelf() != wasOpen) {
            stretches.emplace_back(wasOpen, now() - since);
            wasOpen = open.activeSelf();
            since = now();
        }
    }
    // Forty seconds hold at least seven pairs of at most 5.04 + 0.12 s, so eight is well within
    // reach, and the check keeps an empty list from passing the loop below. The stretch still
    // under way at the end is not recorded.
    ASSERT_GE(stretches.size(), 8u);
    for (const auto& [wasOpenStretch, length] : stretches) {
        if (wasOpenStretch) {
            EXPECT_GE(length, 2.0 - 1e-6);
            EXPECT_LE(length, 5.04 + 1e-6);
        } else {
            EXPECT_NEAR(length, 0.12, 1e-6) << "0.1 s ends on the first frame after it";
        }
    }
}

} // namespace
