#pragma once

#include "platform/scene/scene.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

using SceneBuilder = std::function<void(Scene&)>;

// Progress of a background scene load. Progress holds at 0.9 while activation is not allowed.
class SceneLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = false;

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
};

// The game's scenes by build index (the start scene at 0, the main scene at 1), the one that is
// active, and the scene of nodes kept across loads.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    void registerScene(int buildIndex, std::string name, SceneBuilder builder);
    bool hasScene(int buildIndex) const { return builders_.count(buildIndex) > 0; }

    // Builds and activates at once, replacing the active scene.
    bool loadScene(int buildIndex);
    // Builds in the background over the next frames; the switch waits for allowSceneActivation.
    std::shared_ptr<SceneLoad> loadSceneAsync(int buildIndex);

    Scene* activeScene() { return active_.get(); }
    Scene& persistentScene() { return *persistent_; }
    // Moves a root-level node into the scene that survives loads.
    void dontDestroyOnLoad(Node& node);

    // Called by the engine at the start of a frame: drops the scene replaced last frame and
    // builds a pending one.
    void stepLoading();
    // Called by the engine after the frame's routines: a load whose activation was allowed
    // switches now, so the new scene is drawn on that very frame.
    void applyActivation();

private:
    struct Registered {
        std::string name;
        SceneBuilder builder;
    };
    struct Pending {
        int buildIndex;
        std::shared_ptr<SceneLoad> load;
        std::unique_ptr<Scene> scene;
    };

    std::unique_ptr<Scene> build(int buildIndex);
    void switchTo(std::unique_ptr<Scene> scene);

    std::map<int, Registered> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Pending> pending_;
    std::vector<std::unique_ptr<Scene>> retired_;
};

} // namespace platform
