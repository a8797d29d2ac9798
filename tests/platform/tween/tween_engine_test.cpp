/*
 * Drives the tween engine frame by frame and checks when tweens call back, with which values, and
 * what ends them. Most tests start a tween on the shared node with callbacks that write to a
 * Journal, advance the game clock, then compare the journal with the expected steps. A frame lasts
 * 0.04 seconds here, so a tween of 0.4 seconds takes ten steps, and the frame counts below follow
 * from that. Shakes are checked on the node's own transform, since they report no values.
 */
#include "platform/tween/tween_engine.h"

#include "platform/scene/node.h"

#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

// Stands for the component that starts tweens and receives their callbacks.
class Receiver : public ComponentOf<Receiver> {};

// What a tween called back, with the game time of each call.
struct Journal {
    // Times in seconds of game time, as read from now() inside the callback.
    std::vector<double> starts;
    std::vector<double> completes;
    std::vector<TweenValue> values;
    std::vector<double> valueTimes;
};

class TweenEngineTest : public testsupport::EngineTest {
protected:
    TweenEngineTest() { frames(1); }

    // Builds callbacks that append to the journal. They hold it by reference, so it must outlive
    // the last call the tween makes. With a receiver given, the tween also depends on that
    // component and ends when it is deleted; with none, only the node matters.
    TweenCallbacks record(Journal& journal, Component* receiver = nullptr) {
        TweenCallbacks callbacks;
        callbacks.receiver = receiver;
        callbacks.onStart = [this, &journal] { journal.starts.push_back(now()); };
        callbacks.onUpdate = [this, &journal](const TweenValue& v) {
            journal.values.push_back(v);
            journal.valueTimes.push_back(now());
        };
        callbacks.onComplete = [this, &journal] { journal.completes.push_back(now()); };
        return callbacks;
    }

    // Sets just the range and the duration. The remaining parameters keep their defaults, which
    // the tests rely on being linear progress, a single run and no delay.
    static ValueTweenParams floats(float from, float to, float time) {
        ValueTweenParams p;
        p.from = from;
        p.to = to;
        p.time = time;
        return p;
    }

    static float lastFloat(const Journal& j) { return std::get<float>(j.values.back()); }

    TweenEngine& tweens() { return TweenEngine::current(); }
    // Created after the engine fixture and before the constructor's body, so the frame run there
    // already includes this node.
    Node& node = root().createChild("Tweened");
};

// With steps of 0.04 s, the delay ends on step 25 and the tween on step 75. Both of those steps
// send an update, which makes 51 values rather than 50.
TEST_F(TweenEngineTest, DelayedTweenBeginsAfterItsDelayAndCompletesAfterDelayPlusTime) {
    Journal j;
    ValueTweenParams p = floats(0, 10, 2);
    p.delay = 1;
    const double startedAt = now();
    tweens().valueTween(node, p, record(j));

    // 24 steps, one short of the delay.
    seconds(0.96);
    EXPECT_TRUE(j.starts.empty());
    EXPECT_TRUE(j.values.empty());
    seconds(4);

    ASSERT_EQ(j.starts.size(), 1u);
    ASSERT_EQ(j.completes.size(), 1u);
    EXPECT_NEAR(j.starts[0] - startedAt, 1.0, 1e-9);
    EXPECT_NEAR(j.completes[0] - startedAt, 3.0, 1e-9);
    // An update on every step from the beginning, the last one exactly the end value.
    EXPECT_EQ(j.values.size(), 51u);
    EXPECT_EQ(lastFloat(j), 10.0f);
    EXPECT_EQ(tweens().count(), 0u);
}

// Both tweens last one second. Thirty frames are 1.2 s of real time, enough for the unscaled one
// to finish, while game time stands still for the other. The scaled tween still sends updates, but
// they stay at its start value.
TEST_F(TweenEngineTest, RealTimeTweenAdvancesAtTimeScaleZero) {
    Journal scaled;
    Journal real;
    tweens().valueTween(node, floats(0, 1, 1), record(scaled));
    ValueTweenParams p = floats(0, 1, 1);
    p.ignoreTimeScale = true;
    tweens().valueTween(node, p, record(real));
    engine.setTimeScale(0);

    frames(30);

    EXPECT_EQ(real.completes.size(), 1u);
    EXPECT_EQ(lastFloat(real), 1.0f);
    EXPECT_TRUE(scaled.completes.empty());
    EXPECT_EQ(lastFloat(scaled), 0.0f);
}

// A second tween on the same node neither replaces nor delays the first, even though their
// durations differ.
TEST_F(TweenEngineTest, TweensOfTwoComponentsOnOneNodeBothFinish) {
    auto& fade = node.addComponent<Receiver>();
    auto& move = node.addComponent<Receiver>();
    Journal a;
    Journal b;
    tweens().valueTween(node, floats(0, 1, 1), record(a, &fade));
    tweens().valueTween(node, floats(5, 6, 0.5f), record(b, &move));
    EXPECT_EQ(tweens().count(node), 2u);

    seconds(1.2);

    EXPECT_EQ(a.completes.size(), 1u);
    EXPECT_EQ(b.completes.size(), 1u);
    EXPECT_EQ(lastFloat(a), 1.0f);
    EXPECT_EQ(lastFloat(b), 6.0f);
}

TEST_F(TweenEngineTest, EveryKindBlendsPerComponent) {
    struct Case {
        TweenValue from;
        TweenValue to;
        TweenValue half;
    };
    // The literal's type picks the kind: 0.0f makes a float tween and 0 a whole-number one. Whole
    // numbers round towards minus infinity, not towards zero, so halfway from 0 to -5 is -2.5 and
    // becomes -3.
    const Case cases[] = {
        {0.0f, 3.0f, 1.5f},
        {0, 5, 2}, // whole numbers, rounded down
        {0, -5, -3},
        {Vec2{0, 10}, Vec2{2, 20}, Vec2{1, 15}},
        {Vec3{0, 0, -4}, Vec3{4, 2, 4}, Vec3{2, 1, 0}},
        {Color{0, 0, 0, 0}, Color{1, 0.5f, 0, 1}, Color{0.5f, 0.25f, 0, 0.5f}},
    };
    // Ten frames finish one case's tween before the next starts on the same node, so the cases
    // don't overlap.
    for (const Case& c : cases) {
        Journal j;
        ValueTweenParams p;
        p.from = c.from;
        p.to = c.to;
        p.time = 0.4f;
        tweens().valueTween(node, p, record(j));
        frames(5); // the fifth step is at half time
        ASSERT_EQ(j.values.size(), 5u);
        EXPECT_EQ(j.values.back(), c.half) << "kind " << c.from.index();
        frames(5);
        EXPECT_EQ(j.values.back(), c.to) << "kind " << c.from.index();
    }
}

TEST_F(TweenEngineTest, EaseNameShapesTheProgress) {
    Journal j;
    ValueTweenParams p = floats(0, 1, 0.4f);
    p.easeType = "easeInQuad";
    tweens().valueTween(node, p, record(j));
    frames(5);
    // Halfway through, the quadratic ease gives 0.5² = 0.25, where linear progress would give 0.5.
    EXPECT_FLOAT_EQ(lastFloat(j), 0.25f);
}

// A run takes ten frames, so runs complete on frames 10 and 20, and frame 25 stands halfway
// through the third. onStart belongs to the tween as a whole and fires once, while onComplete
// fires per run. A looping tween stays counted until something stops it.
TEST_F(TweenEngineTest, LoopRestartsFromTheStartAndReportsEveryRun) {
    Journal j;
    ValueTweenParams p = floats(0, 1, 0.4f);
    p.loopType = "loop";
    tweens().valueTween(node, p, record(j));

    frames(25); // two and a half runs
    EXPECT_EQ(j.starts.size(), 1u);
    EXPECT_EQ(j.completes.size(), 2u);
    EXPECT_FLOAT_EQ(lastFloat(j), 0.5f);
    EXPECT_EQ(tweens().count(node), 1u);
}

// The way back is a run of its own with its own completion. Three frames into it the value is 1 -
// 0.3 = 0.7, and frame 20 lands exactly on the start value again.
TEST_F(TweenEngineTest, PingPongRunsBackAndForth) {
    Journal j;
    ValueTweenParams p = floats(0, 1, 0.4f);
    p.loopType = "pingPong";
    tweens().valueTween(node, p, record(j));

    frames(10);
    EXPECT_EQ(lastFloat(j), 1.0f);
    frames(3);
    EXPECT_FLOAT_EQ(lastFloat(j), 0.7f);
    frames(7);
    EXPECT_EQ(lastFloat(j), 0.0f);
    EXPECT_EQ(j.completes.size(), 2u);
}

TEST_F(TweenEngineTest, StoppedTweensCallNothingMore) {
    Journal j;
    tweens().valueTween(node, floats(0, 1, 1), record(j));
    frames(5);
    const auto updates = j.values.size();
    // Stopping doesn't count as completing: onComplete stays silent, and the tween doesn't jump to
    // its end value.
    tweens().stop(node);
    frames(40);
    EXPECT_EQ(j.values.size(), updates);
    EXPECT_TRUE(j.completes.empty());
    EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweenEngineTest, StopActsOnTheNodeOnly) {
    Node& other = root().createChild("Other");
    Journal mine;
    Journal theirs;
    tweens().valueTween(node, floats(0, 1, 0.4f), record(mine));
    tweens().valueTween(other, floats(0, 1, 0.4f), record(theirs));
    tweens().stop(node);
    frames(12);
    EXPECT_TRUE(mine.values.empty());
    EXPECT_EQ(theirs.completes.size(), 1u);
}

// Paused time doesn't count towards the tween. Ten steps reach 0.4, the 50 paused frames add
// nothing, five more steps reach 0.6 and the last ten finish the one-second run.
TEST_F(TweenEngineTest, PausedTweensResumeFromWhereTheyStood) {
    Journal j;
    tweens().valueTween(node, floats(0, 1, 1), record(j));
    frames(10);
    tweens().pause(node);
    frames(50);
    EXPECT_EQ(j.values.size(), 10u);
    EXPECT_FLOAT_EQ(lastFloat(j), 0.4f);
    tweens().resume(node);
    frames(5);
    EXPECT_FLOAT_EQ(lastFloat(j), 0.6f);
    frames(10);
    EXPECT_EQ(j.completes.size(), 1u);
}

// Either deletion is enough: one tween loses its receiver while its node lives on, the other loses
// its node and never had a receiver. Neither reports a completion, and the engine drops both from
// its count.
TEST_F(TweenEngineTest, TweenEndsSilentlyWhenItsReceiverOrNodeIsDeleted) {
    auto& receiver = node.addComponent<Receiver>();
    Node& doomed = root().createChild("Doomed");
    Journal ofReceiver;
    Journal ofNode;
    tweens().valueTween(node, floats(0, 1, 1), record(ofReceiver, &receiver));
    tweens().valueTween(doomed, floats(0, 1, 1), record(ofNode));
    frames(2);
    destroy(receiver);
    destroy(doomed);
    frames(40);
    EXPECT_EQ(ofReceiver.values.size(), 2u);
    EXPECT_EQ(ofNode.values.size(), 2u);
    EXPECT_TRUE(ofReceiver.completes.empty());
    EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweenEngineTest, CallbacksMayStartAndStopTweens) {
    Journal second;
    TweenCallbacks first;
    int followUps = 0;
    // Runs while the engine is in the middle of its update, so both stopping and starting must
    // work from inside a callback. The stop comes first; after the valueTween call it would also
    // end the new tween.
    first.onComplete = [&] {
        ++followUps;
        tweens().stop(node); // the tween calling back has already ended
        tweens().valueTween(node, floats(1, 2, 0.2f), record(second));
    };
    tweens().valueTween(node, floats(0, 1, 0.2f), first);
    // Five steps make up the 0.2 seconds, so the callback runs within the last of these frames.
    frames(5);
    EXPECT_EQ(followUps, 1);
    EXPECT_TRUE(second.values.empty()); // it first advances in the next frame
    frames(5);
    EXPECT_EQ(second.completes.size(), 1u);
    EXPECT_EQ(lastFloat(second), 2.0f);
}

TEST_F(TweenEngineTest, ZeroTimeTweenBeginsAndEndsInOneStep) {
    Journal j;
    tweens().valueTween(node, floats(0, 7, 0), record(j));
    frames(1);
    EXPECT_EQ(j.starts.size(), 1u);
    EXPECT_EQ(j.completes.size(), 1u);
    // With no duration there is no progress to blend, so the single update carries the end value.
    ASSERT_EQ(j.values.size(), 1u);
    EXPECT_EQ(lastFloat(j), 7.0f);
}

// The two kinds of mistake are treated differently. Ends of different kinds can't be blended, so
// no tween is started. An unknown ease or loop name only logs a warning, and the tween runs with
// linear progress, once.
TEST_F(TweenEngineTest, BadParametersAreReported) {
    Journal j;
    ValueTweenParams mixed;
    mixed.from = 0.0f;
    mixed.to = Vec2{1, 1};
    tweens().valueTween(node, mixed, record(j));
    EXPECT_EQ(tweens().count(), 0u);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "blends values of two kinds"));

    ValueTweenParams unknown = floats(0, 1, 0.4f);
    unknown.easeType = "wobbly";
    unknown.loopType = "sometimes";
    tweens().valueTween(node, unknown, record(j));
    frames(5);
    EXPECT_FLOAT_EQ(lastFloat(j), 0.5f); // linear
    frames(5);
    EXPECT_EQ(j.completes.size(), 1u); // once
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Unknown ease \"wobbly\""));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Unknown loop \"sometimes\""));
}

TEST_F(TweenEngineTest, ShakesStayWithinTheirAmountAndPutThePropertyBack) {
    node.setLocalPosition({10, 20, 0});
    node.localScale = {2, 2, 1};
    Journal j;
    ShakeParams p;
    p.amount = {5, 3, 0};
    p.time = 1;
    p.delay = 0.2f;
    tweens().shake(node, ShakeKind::Position, p, record(j));
    p.amount = {0.5f, 0.5f, 0};
    tweens().shake(node, ShakeKind::Scale, p, TweenCallbacks{});

    // The delay of 0.2 s covers five steps and the shake ends at 1.2 s, on step 30. Four frames
    // stay inside the delay, the loop samples steps 5 to 28, and the final two reach the end.
    frames(4);
    EXPECT_EQ(node.localPosition(), Vec3(10, 20, 0)); // still in its delay
    bool moved = false;
    for (int i = 0; i < 24; ++i) {
        frames(1);
        const Vec3 offset = node.localPosition() - Vec3(10, 20, 0);
        // Each axis is bounded by its own amount, and an amount of zero must leave that axis
        // exactly where it was.
        EXPECT_LE(std::abs(offset.x), 5.0f);
        EXPECT_LE(std::abs(offset.y), 3.0f);
        EXPECT_EQ(offset.z, 0.0f);
        moved = moved || offset != Vec3(0);
    }
    EXPECT_TRUE(moved);
    EXPECT_NE(node.localScale, Vec3(2, 2, 1));
    // At the end the resting values return exactly, so repeated shakes can't make a node drift.
    frames(2);
    EXPECT_EQ(node.localPosition(), Vec3(10, 20, 0));
    EXPECT_EQ(node.localScale, Vec3(2, 2, 1));
    EXPECT_EQ(j.starts.size(), 1u);
    EXPECT_EQ(j.completes.size(), 1u);
    // A shake fires onStart and onComplete but never onUpdate.
    EXPECT_TRUE(j.values.empty());
}

TEST_F(TweenEngineTest, StoppedShakeLeavesTheRotationAsItWas) {
    node.setLocalEulerAngles({0, 0, 30});
    const Quat rest = node.localRotation;
    ShakeParams p;
    p.amount = {0, 0, 20};
    p.time = 2;
    tweens().shake(node, ShakeKind::Rotation, p, TweenCallbacks{});
    frames(5);
    EXPECT_NE(node.localRotation, rest);
    // No frame runs between the stop and the check, so stop itself has to restore the rotation the
    // shake started from.
    tweens().stop(node);
    EXPECT_EQ(node.localRotation, rest);
}

} // namespace
