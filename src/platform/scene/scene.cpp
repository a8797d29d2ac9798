/*
 * Ties a node tree to its scene: the constructor makes the root, activate sets the flag before
 * refreshing the tree, and the destructor tears the tree down explicitly only after an activation.
 * fitCanvas keeps the root's size times its scale equal to the screen.
 */
#include "platform/scene/scene.h"
#include "platform/scene/node.h"

#include <algorithm>
#include <cmath>

namespace platform {

Scene::Scene(std::string name, int buildIndex)
    : name_(std::move(name)), buildIndex_(buildIndex), root_(std::make_unique<Node>("Canvas")) {
    root_->markSceneRoot(*this);
    root_->anchorMin = root_->anchorMax = {0, 0};
}

Scene::~Scene() {
    if (active_) {
        // The whole tree goes now: destroys its hooks ask for are part of this one.
        root_->destroyPending_ = true;
        root_->destroyNow();
    }
}

void Scene::activate() {
    active_ = true;
    root_->refreshActive();
}

void Scene::fitCanvas(Vec2 screenPixels) {
    if (screenPixels.x <= 0 || screenPixels.y <= 0 || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0) {
        return;
    }
    const Vec2 ratio = screenPixels / referenceResolution;
    if (screenMatchMode == ScreenMatchMode::Expand) {
        scaleFactor_ = std::min(ratio.x, ratio.y);
    } else {
        // Blending logarithms treats doubling and halving evenly: ratios of 2 and 0.5 with a match
        // of 0.5 give 1, where a plain average gives 1.25.
        const float logWidth = std::log2(ratio.x);
        const float logHeight = std::log2(ratio.y);
        scaleFactor_ = std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
    }
    root_->pivot = {0.5f, 0.5f};
    root_->sizeDelta = screenPixels / scaleFactor_;
    root_->localScale = {scaleFactor_, scaleFactor_, 1};
    root_->setLocalPosition({screenPixels.x * 0.5f, screenPixels.y * 0.5f, 0});
}

} // namespace platform
