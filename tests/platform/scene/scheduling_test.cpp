/*
 * Checks the ways a component gets called later or indirectly: delayed and repeating calls by
 * name, per-frame routines, events and the plain callback wrapper. A name passed to invoke is
 * looked up in the component's operation table, and the called method appends its name to a list
 * which the tests then read. Time moves only through frames() and seconds(), at 0.04 s a frame, so
 * due times land on exact frames.
 */
#include "platform/core/callback.h"
#include "platform/scene/node.h"
#include "support/engine_fixture.h"

#include <string>
#include <vector>

using namespace platform;

namespace {

class Caller : public ComponentOf<Caller> {
public:
    std::vector<std::pair<std::string, double>> calls;

    void Ping() { calls.emplace_back("Ping", Engine::current().time().time); }
    void Pong() { calls.emplace_back("Pong", Engine::current().time().time); }
    // The time is recorded as 0 because the event tests compare only the text, such as "Count:7".
    void Count(int n) { calls.emplace_back("Count:" + std::to_string(n), 0); }

    // Scheduled calls and authored event calls find methods by these names, so a method left out
    // of the table is an unknown operation. The static table is built on the first call and shared
    // by all Callers.
    const OperationTable& operations() const override {
        static const auto table = OperationTable::of<Caller>(
            {{"Ping", &Caller::Ping}, {"Pong", &Caller::Pong}, {"Count", &Caller::Count}});
        return table;
    }
};

class SchedulingTest : public testsupport::EngineTest {
protected:
    Caller& caller = root().createChild("caller").addComponent<Caller>();
};

TEST_F(SchedulingTest, DelayedCallsRunOnTheFrameTheyFallDueInDueOrder) {
    // Queued with the later call first, so the order seen below comes from the due times. 0.5 s is
    // 12.5 frames, hence Ping runs on frame 13, at 0.52 s.
    caller.invoke("Pong", 1.0f);
    caller.invoke("Ping", 0.5f);
    seconds(1.0);
    ASSERT_EQ(caller.calls.size(), 2u);
    EXPECT_EQ(caller.calls[0].first, "Ping");
    EXPECT_NEAR(caller.calls[0].second, 0.52, 1e-6) << "first frame at or past 0.5 s";
    EXPECT_EQ(caller.calls[1].first, "Pong");
    EXPECT_NEAR(caller.calls[1].second, 1.0, 1e-6) << "exactly 25 frames";
}

TEST_F(SchedulingTest, RepeatingCallsSurviveDisablingUntilCancelledByName) {
    caller.invokeRepeating("Ping", 0, 0.2f);
    caller.invoke("Pong", 0.1f);
    frames(1);
    // Hiding the node leaves named calls running, whereas it ends a routine, as the routine test
    // below shows.
    caller.node().setActive(false);
    seconds(0.4);
    caller.cancelInvoke("Ping");
    const auto countBefore = caller.calls.size();
    seconds(1);
    EXPECT_EQ(caller.calls.size(), countBefore);
    EXPECT_GE(countBefore, 4u) << "Ping at 0, 0.2, 0.4 and Pong ran while hidden";
    EXPECT_TRUE(std::any_of(caller.calls.begin(), caller.calls.end(),
                            [](const auto& c) { return c.first == "Pong"; }));
}

TEST_F(SchedulingTest, CancelAllAndDestroyEndEveryCall) {
    caller.invoke("Ping", 0.1f);
    caller.invoke("Pong", 0.1f);
    EXPECT_TRUE(caller.isInvoking("Ping"));
    caller.cancelInvoke();
    EXPECT_FALSE(caller.isInvoking("Ping"));
    // Destroyed before the 0.2 s are up, so the call must leave the queue with its node.
    caller.invoke("Ping", 0.2f);
    destroy(caller.node());
    seconds(1);
    EXPECT_EQ(engine.scheduler().pendingCount(), 0u);
}

TEST_F(SchedulingTest, UnknownOperationIsLoggedNotCrashing) {
    caller.invoke("Nope", 0);
    frames(1);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"Nope\" does not exist"));
}

TEST_F(SchedulingTest, RoutinesStepEachFrameAndStopWhenTheNodeIsDeactivated) {
    int steps = 0;
    // Returning true asks for another step. The limit of 100 is far beyond the six frames run
    // here, so only the deactivation can explain a stop at 3.
    caller.startRoutine([&](float dt) {
        EXPECT_FLOAT_EQ(dt, 0.04f);
        return ++steps < 100;
    });
    frames(3);
    EXPECT_EQ(steps, 3);
    caller.node().setActive(false);
    // Reactivating the node does not resume a routine that was stopped.
    caller.node().setActive(true);
    frames(3);
    EXPECT_EQ(steps, 3);
}

TEST_F(SchedulingTest, EventsCallAuthoredAndCodeListenersAndRemoveOnlyCodeOnes) {
    IntEvent event;
    // The first authored call passes its stored 7, the second passes on the event's own value. Two
    // invokes therefore record Count:7, Count:3, Count:7, Count:4, while the code listener hears
    // only the 3.
    event.addPersistentCall({&caller, "Count", 7, false});
    event.addPersistentCall({&caller, "Count", {}, true});
    int heard = 0;
    event.addListener([&](int v) { heard += v; });
    event.invoke(3);
    event.removeAllListeners();
    event.invoke(4);
    EXPECT_EQ(heard, 3);
    ASSERT_EQ(caller.calls.size(), 4u);
    EXPECT_EQ(caller.calls[0].first, "Count:7");
    EXPECT_EQ(caller.calls[1].first, "Count:3");
    EXPECT_EQ(caller.calls[3].first, "Count:4");
}

TEST(Callback, AssignReplacesNothingClearsEmptyDoesNothing) {
    platform::Callback cb;
    cb(); // nothing happens
    int a = 0, b = 0;
    cb = [&] { ++a; };
    // Assignment replaces the held function and does not add to it, so the first lambda never
    // runs.
    cb = [&] { ++b; };
    cb();
    cb = nullptr;
    cb();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(cb);
}

} // namespace
