/*
 * Checks tweens that run x, y and z separately, each with its own switch, delay, duration and
 * start and completed events. The fixture writes those events into a journal, and tests step
 * frames of 0.04 s and compare the journal with the node's transform. Components are set up before
 * the node is activated, because enabling one can already place the node or start it.
 */
#include "tween/AxisTween.h"

#include "tween_fixture.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class AxisTweenTest : public TweenTest {
protected:
    void noteAxes(AxisTween& t) {
        note(t.OnStartXAxis, "x start");
        note(t.OnCompletedXAxis, "x complete");
        note(t.OnStartYAxis, "y start");
        note(t.OnCompletedYAxis, "y complete");
        note(t.OnStartZAxis, "z start");
        note(t.OnCompletedZAxis, "z complete");
    }
};

TEST_F(AxisTweenTest, NoAxisSwitchedOnStartsNothing) {
    auto& move = node.addComponent<PositionAxisTween>();
    move.UseXAxis = move.UseYAxis = move.UseZAxis = false;
    noteAxes(move);
    node.setActive(true);
    move.PlayTween();
    move.ReverseTween();
    // Checked straight after both calls, then again through the journal after some frames, so
    // neither an immediate nor a late run can slip by.
    EXPECT_EQ(running(), 0u);
    frames(5);
    EXPECT_TRUE(journal.empty());
}

TEST_F(AxisTweenTest, AxesKeepTheirOwnTimingAndWriteOnlyTheirComponent) {
    auto& move = node.addComponent<PositionAxisTween>();
    move.From = {0, 0, 0};
    move.To = {100, 200, 0};
    move.UseZAxis = false;
    move.XDuration = 1;
    move.YDelay = 0.5f;
    move.YDuration = 2;
    noteAxes(move);
    node.setActive(true);
    const double playedAt = now();
    move.PlayTween();

    std::vector<std::pair<std::string, double>> at;
    std::size_t seen = 0;
    bool bothMoved = false;
    // 70 frames are 2.8 s, enough for the y run, which begins at 0.52 s and lasts 2 s.
    for (int i = 0; i < 70; ++i) {
        const Vec3 before = node.localPosition();
        frames(1);
        const Vec3 after = node.localPosition();
        // One frame that changes both x and y shows that the overlapping runs do not write back
        // each other's old value.
        bothMoved = bothMoved || (after.x != before.x && after.y != before.y);
        // `seen` marks the entries already stamped, so each event gets the time of the frame that
        // raised it.
        for (; seen < journal.size(); ++seen) {
            at.emplace_back(journal[seen], now() - playedAt);
        }
    }
    ASSERT_EQ(at.size(), 4u);
    EXPECT_EQ(at[0].first, "x start");
    // 0.5 s is not a whole number of frames: the y run begins on the first frame past it.
    EXPECT_EQ(at[1].first, "y start");
    // 0.5 / 0.04 is 12.5, so the 13th frame, at 0.52 s, is the first past the delay.
    EXPECT_NEAR(at[1].second, 0.52, 1e-6);
    EXPECT_EQ(at[2].first, "x complete");
    EXPECT_NEAR(at[2].second, 1.0, 1e-6);
    EXPECT_EQ(at[3].first, "y complete");
    EXPECT_NEAR(at[3].second, 2.52, 1e-6);
    EXPECT_TRUE(bothMoved);
    EXPECT_EQ(node.localPosition(), Vec3(100, 200, 0));
}

TEST_F(AxisTweenTest, ReverseRaisesTheSameEventsAndRunsBack) {
    auto& move = node.addComponent<PositionAxisTween>();
    move.To = {50, 0, 0};
    move.UseYAxis = move.UseZAxis = false;
    move.XDuration = 0.2f;
    noteAxes(move);
    node.setActive(true);
    // Set after activation, since enabling puts the node at From and would undo it. The 0.2 s run
    // takes 5 of the 6 frames below.
    node.setLocalPosition({50, 0, 0});
    move.ReverseTween();
    frames(6);
    EXPECT_EQ(journal, (std::vector<std::string>{"x start", "x complete"}));
    EXPECT_EQ(node.localPosition().x, 0);
}

TEST_F(AxisTweenTest, EachPlayStartsItsOwnRunsBesideTheOthers) {
    auto& move = node.addComponent<PositionAxisTween>();
    move.UseZAxis = false;
    move.XDuration = move.YDuration = 1;
    node.setActive(true);
    move.PlayTween();
    move.PlayTween();
    // Two axes times two plays: the second call does not replace the runs of the first.
    EXPECT_EQ(running(), 4u);
}

TEST_F(AxisTweenTest, RotationAxisKeepsTheOtherAngles) {
    auto& turn = node.addComponent<RotationAxisTween>();
    turn.From = {0, 0, 10};
    turn.To = {0, 0, 90};
    turn.UseXAxis = turn.UseYAxis = false;
    turn.ZDuration = 0.4f;
    node.setActive(true);
    EXPECT_NEAR(node.localEulerAngles().z, 10, 1e-3) << "enabling puts it at From";
    turn.PlayTween();
    frames(5);
    // 5 frames are 0.2 s, half of the duration, so the angle is halfway: 10 + (90 - 10) / 2.
    EXPECT_NEAR(node.localEulerAngles().z, 50, 1e-3);
    EXPECT_NEAR(node.localEulerAngles().x, 0, 1e-3);
}

TEST_F(AxisTweenTest, ScaleAutoStartsOnceInItsLifePositionOncePerEnable) {
    auto& grow = node.addComponent<ScaleAxisTween>();
    grow.AutoStart = true;
    grow.To = {2, 1, 1};
    grow.UseYAxis = grow.UseZAxis = false;
    grow.XDuration = 0.2f;
    Node& other = root().createChild("Other");
    // Hidden before the component is added, so that AutoStart and From are set by the time it is
    // first enabled.
    other.setActive(false);
    auto& move = other.addComponent<PositionAxisTween>();
    move.AutoStart = true;
    move.From = {5, 0, 0};
    move.To = {25, 0, 0};
    move.UseYAxis = move.UseZAxis = false;
    move.XDuration = 0.2f;
    note(grow.OnStartXAxis, "scale");
    note(move.OnStartXAxis, "move");

    node.setActive(true);
    other.setActive(true);
    frames(10);
    EXPECT_EQ(node.localScale.x, 2.0f);
    EXPECT_EQ(other.localPosition().x, 25.0f);

    node.setActive(false);
    other.setActive(false);
    node.setActive(true);
    other.setActive(true);
    // Read before any frame is stepped, so these two checks see what enabling alone does.
    EXPECT_EQ(node.localScale.x, 2.0f) << "the scale is not put back";
    EXPECT_EQ(other.localPosition().x, 5.0f) << "the position jumps back to From";
    frames(10);
    // Ten more frames are 0.4 s, time for a second 0.2 s run. Only the position tween, enabled
    // twice, raised its start event again.
    EXPECT_EQ(countOf("scale"), 1);
    EXPECT_EQ(countOf("move"), 2);
}

} // namespace
