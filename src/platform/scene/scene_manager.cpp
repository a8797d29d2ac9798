#include "platform/scene/scene_manager.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"

#include "platform/core/log.h"

namespace platform {

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    persistent_->activate();
}

SceneManager::~SceneManager() {
    // The scene of kept nodes goes last: the game's last hooks may still reach its services.
    retired_.clear();
    pending_.reset();
    active_.reset();
    persistent_.reset();
}

void SceneManager::registerScene(int buildIndex, std::string name, SceneBuilder builder) {
    builders_[buildIndex] = {std::move(name), std::move(builder)};
}

std::unique_ptr<Scene> SceneManager::build(int buildIndex) {
    auto it = builders_.find(buildIndex);
    if (it == builders_.end()) {
        Log::error("Scene with build index " + std::to_string(buildIndex) + " does not exist");
        return nullptr;
    }
    auto scene = std::make_unique<Scene>(it->second.name, buildIndex);
    it->second.builder(*scene);
    return scene;
}

void SceneManager::switchTo(std::unique_ptr<Scene> scene) {
    // The old scene is torn down after this frame's walk is over, never under it.
    if (active_) {
        retired_.push_back(std::move(active_));
    }
    active_ = std::move(scene);
    active_->activate();
}

bool SceneManager::loadScene(int buildIndex) {
    auto scene = build(buildIndex);
    if (!scene) {
        return false;
    }
    switchTo(std::move(scene));
    return true;
}

std::shared_ptr<SceneLoad> SceneManager::loadSceneAsync(int buildIndex) {
    auto load = std::make_shared<SceneLoad>();
    if (!hasScene(buildIndex)) {
        Log::error("Scene with build index " + std::to_string(buildIndex) + " does not exist");
        return load;
    }
    pending_ = std::make_unique<Pending>(Pending{buildIndex, load, nullptr});
    return load;
}

void SceneManager::stepLoading() {
    retired_.clear();
    if (!pending_) {
        return;
    }
    // Loading runs on the main thread a step per frame: first the tree is built inactive, then it
    // waits at 0.9 until activation is allowed, as a background load does.
    if (!pending_->scene) {
        pending_->scene = build(pending_->buildIndex);
        pending_->load->progress_ = 0.9f;
        return;
    }
    applyActivation();
}

void SceneManager::applyActivation() {
    if (!pending_ || !pending_->scene || !pending_->load->allowSceneActivation) {
        return;
    }
    auto load = pending_->load;
    auto scene = std::move(pending_->scene);
    pending_.reset();
    switchTo(std::move(scene));
    load->progress_ = 1.0f;
    load->done_ = true;
}

void SceneManager::dontDestroyOnLoad(Node& node) {
    if (node.parent() == &persistent_->root()) {
        return;
    }
    if (!node.parent()) {
        Log::warning("dontDestroyOnLoad: \"" + node.name() + "\" has no parent");
        return;
    }
    node.setParent(persistent_->root());
}

} // namespace platform
