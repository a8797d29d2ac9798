#pragma once

#include "platform/scene/component.h"
#include "platform/scene/engine_extension.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/time.h"

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace platform {

class Backend;
class Node;
class SceneManager;

// Phases of a frame that subsystems hook into, in the order they run.
enum class FramePhase { Input, Tweens, Animation, Render };

// Owns the running game: the scenes, the clock, scheduled calls, routines and deferred destroys,
// and steps them in a fixed order once per frame. One engine runs at a time.
class Engine {
public:
    explicit Engine(Backend& backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    Backend& backend() { return backend_; }
    const FrameTime& time() const { return time_; }
    void setTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    Scheduler& scheduler() { return scheduler_; }
    SceneManager& scenes() { return *scenes_; }
    // The extension of type T, created from this engine on first use.
    template <class T> T& extension() {
        std::unique_ptr<EngineExtension>& slot = extensions_[std::type_index(typeid(T))];
        if (!slot) {
            slot = std::make_unique<T>(*this);
        }
        return static_cast<T&>(*slot);
    }

    // Runs one frame of the given real duration (the backend's clock decides it).
    void step(double realDeltaSeconds);
    // Runs frames from the backend's clock until quit is requested.
    void run();
    // Ends the loop after the current frame, which is not drawn any more.
    void requestQuit();
    bool quitRequested() const { return quitRequested_; }

    int addPhaseHook(FramePhase phase, std::function<void()> hook);
    void removePhaseHook(int id);
    // Told of every node that is about to stop being active in the hierarchy (hidden, taken out
    // of the tree or deleted), parent first, while its subtree and components are still active.
    int addDeactivationHook(std::function<void(Node&)> hook);
    void removeDeactivationHook(int id);

    int startRoutine(Component& owner, Routine routine);
    void stopRoutine(int id);
    void stopRoutines(const Component& owner);

    void queueDestroy(Node& node);
    void queueDestroy(Component& component);
    // Runs the pending destroys now (end of frame, or when a test wants it).
    void flushDestroys();

    // Every root that takes part in the frame: the active scene, then nodes kept across loads.
    std::vector<Node*> roots();

private:
    friend class Node;

    struct PhaseHook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    struct DeactivationHook {
        int id;
        std::function<void(Node&)> fn;
    };
    struct RoutineEntry {
        int id;
        Component* owner;
        Routine fn;
    };

    void advanceClock(double realDelta);
    // Sizes the canvases of the active scene and of the kept nodes to the screen.
    void fitCanvases();
    void runPhase(FramePhase phase);
    void nodeDeactivating(Node& node);
    void runStartsAndUpdates();
    void runRoutines();

    Backend& backend_;
    FrameTime time_;
    Scheduler scheduler_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<PhaseHook> hooks_;
    std::vector<DeactivationHook> deactivationHooks_;
    std::vector<RoutineEntry> routines_;
    std::vector<Node*> pendingNodes_;
    std::vector<Component*> pendingComponents_;
    int nextId_ = 1;
    bool quitRequested_ = false;
    // Last: they go first, while the phase hooks they remove still exist.
    std::map<std::type_index, std::unique_ptr<EngineExtension>> extensions_;
};

// Shorthands for the running engine's clock.
namespace Time {
float deltaTime();
float unscaledDeltaTime();
double time();
double unscaledTime();
float timeScale();
long frameCount();
} // namespace Time

} // namespace platform
