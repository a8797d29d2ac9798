#pragma once

#include "platform/core/log.h"
#include "platform/headless/headless_backend.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/scene_manager.h"

#include <cmath>

namespace fuzz {

// A headless engine with one active scene, for loaders whose results only show their faults once
// they live in a scene: placed, animated, moved frame by frame.
struct HeadlessStage {
    HeadlessStage() {
        platform::Log::setStderrEcho(false);
        engine.scenes().registerScene(0, "Fuzz", [](platform::Scene&) {});
        engine.scenes().loadScene(0);
    }
    platform::Node& root() { return engine.scenes().activeScene()->root(); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.step(backend.nextFrameDelta());
        }
    }

    platform::HeadlessBackend backend;
    platform::Engine engine{backend};
};

// Where a node sits and how large it is, all finite: what the renderer and hit tests can use.
inline bool isPlaced(const platform::Node& node) {
    const platform::Vec3 at = node.localPosition();
    return std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z) &&
           std::isfinite(node.anchoredPosition.x) && std::isfinite(node.anchoredPosition.y) &&
           std::isfinite(node.sizeDelta.x) && std::isfinite(node.sizeDelta.y);
}

} // namespace fuzz
