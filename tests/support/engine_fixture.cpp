/*
 * Drives a headless engine for tests by stepping it whole frames at a time. Time, pointer gestures
 * and sound queries all build on that: seconds are turned into frames, each pointer event is
 * queued and then consumed by one frame, and what was heard is read from the mixer's record of
 * started clips.
 */
#include "support/engine_fixture.h"

#include "platform/core/process_state.h"
#include "platform/scene/screen_point.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace testsupport {

EngineTest::EngineTest() {
    platform::resetProcessState();
    platform::Log::setStderrEcho(false);
    engine.scenes().registerScene(0, "Test", [](platform::Scene&) {});
    engine.scenes().loadScene(0);
    // mkdtemp writes the unique suffix into this buffer, so it must be a writable array.
    char pattern[] = "/tmp/little-shapes-test-XXXXXX";
    dataDir_ = mkdtemp(pattern);
    backend.headlessDevice().dataPath = dataDir_;
}

EngineTest::~EngineTest() {
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(dataDir_, ec);
}

void EngineTest::frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine.step(backend.nextFrameDelta());
    }
}

void EngineTest::seconds(double s) {
    const int count =
        static_cast<int>(std::ceil(s / platform::HeadlessBackend::kFrameDelta - 1e-9));
    frames(count);
}

std::vector<std::string> EngineTest::heard() const {
    std::vector<std::string> names;
    for (const auto& started : backend.headlessAudio().started()) {
        names.push_back(started.clip);
    }
    return names;
}

int EngineTest::countHeard(const std::string& clip) const {
    const auto names = heard();
    return static_cast<int>(std::count(names.begin(), names.end(), clip));
}

std::vector<std::string> EngineTest::playingNow() const {
    // A voice plays the clip it was last started with.
    std::map<int, std::string> lastClip;
    for (const auto& started : backend.headlessAudio().started()) {
        // Later starts overwrite earlier ones on the same voice. Two voices playing one clip still
        // list it twice.
        lastClip[started.voice] = started.clip;
    }
    std::vector<std::string> names;
    for (const auto& [voice, clip] : lastClip) {
        if (backend.headlessAudio().isPlaying(voice)) {
            names.push_back(clip);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

At::At(const platform::Node& node) : point(platform::screenRect(node).center()) {}

void InputTest::pointer(platform::PointerAction action, At at) {
    backend.input().push({action, at.point});
    frames(1);
}

void InputTest::tap(At at) {
    press(at);
    release(at);
}

void InputTest::drag(At from, At to, int steps) {
    press(from);
    for (int step = 1; step <= steps; ++step) {
        // The last move lands exactly on `to`, so 10 steps take 12 frames with press and release.
        move(from.point + (to.point - from.point) * (static_cast<float>(step) / steps));
    }
    release(to);
}

} // namespace testsupport
