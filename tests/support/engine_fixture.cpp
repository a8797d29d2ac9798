#include "support/engine_fixture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace testsupport {

EngineTest::EngineTest() {
    platform::Log::setStderrEcho(false);
    engine.scenes().registerScene(0, "Test", [](platform::Scene&) {});
    engine.scenes().loadScene(0);
    char pattern[] = "/tmp/little-shapes-test-XXXXXX";
    dataDir_ = mkdtemp(pattern);
    backend.headlessDevice().dataPath = dataDir_;
}

EngineTest::~EngineTest() {
    std::error_code ec;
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

} // namespace testsupport
