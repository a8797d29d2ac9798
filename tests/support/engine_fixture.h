#pragma once

#include "platform/core/log.h"
#include "platform/headless/headless_backend.h"
#include "platform/input/event_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Node;
}

namespace testsupport {

// A headless engine with one active scene, stepped frame by frame at 25 fps. Every case starts with
// the process-wide game state of a fresh process.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    platform::Node& root() { return engine.scenes().activeScene()->root(); }
    void frames(int count);
    // Steps whole frames until at least `seconds` of game time have passed.
    void seconds(double seconds);
    double now() const { return engine.time().time; }
    // A fresh folder for files that tests write; removed afterwards.
    const std::string& dataDir() const { return dataDir_; }

    // What the headless mixer was asked to play so far: clip names in order.
    std::vector<std::string> heard() const;
    int countHeard(const std::string& clip) const;
    // The clips the headless mixer is playing now, sorted by name.
    std::vector<std::string> playingNow() const;

    platform::HeadlessBackend backend;
    platform::Engine engine{backend};
    LogCapture log;

private:
    std::string dataDir_;
};

// Where a pointer goes: a screen point, or the centre of a node's screen rectangle.
struct At {
    At(platform::Vec2 screenPoint) : point(screenPoint) {}
    At(float x, float y) : point(x, y) {}
    At(const platform::Node& node);
    platform::Vec2 point;
};

// An engine with an event system, and a finger: each pointer event takes one frame.
class InputTest : public EngineTest {
protected:
    void pointer(platform::PointerAction action, At at);
    void press(At at) { pointer(platform::PointerAction::Down, at); }
    void move(At at) { pointer(platform::PointerAction::Move, at); }
    void release(At at) { pointer(platform::PointerAction::Up, at); }
    void tap(At at);
    // Press, `steps` even moves to `to`, release.
    void drag(At from, At to, int steps = 10);

    platform::EventSystem events{engine};
};

} // namespace testsupport
