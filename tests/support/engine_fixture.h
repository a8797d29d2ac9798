#pragma once

#include "platform/core/log.h"
#include "platform/headless/headless_backend.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace testsupport {

// A headless engine with one active scene, stepped frame by frame at 25 fps.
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

    platform::HeadlessBackend backend;
    platform::Engine engine{backend};
    platform::LogCapture log;

private:
    std::string dataDir_;
};

} // namespace testsupport
