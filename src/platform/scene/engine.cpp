/*
 * Runs the game frame by frame and owns the order in which things happen within a frame. A step
 * moves the clock on first, then loads scenes and takes input, runs starts, updates, scheduled
 * calls and routines, switches scenes, and ends with tweens, animation, queued destroys and
 * drawing. Hooks, routines and destroy requests may be added by the very code being run, so the
 * lists here are copied, moved out or walked by index rather than by iterator. Destroys are queued
 * and carried out at one point late in the frame, which keeps node and component pointers valid
 * while the earlier phases walk the tree.
 */
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"

#include "platform/backend/backend.h"
#include "platform/backend/input_queue.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/device/device.h"
#include "platform/scene/scene_manager.h"

#include <algorithm>

namespace platform {
namespace {

Engine* g_current = nullptr;

// Index walk: hooks may add children while it runs; destroyed nodes stay until the frame ends.
template <class F> void forEachActiveComponent(Node& node, F&& f) {
    if (!node.activeInHierarchy()) {
        return;
    }
    for (std::size_t i = 0; i < node.components().size(); ++i) {
        Component& c = *node.components()[i];
        // Asked again for each component, because a hook that has just run may have hidden this
        // node or disabled the next component.
        if (c.isActiveAndEnabled() && node.activeInHierarchy()) {
            f(c);
        }
    }
    for (std::size_t i = 0; i < node.children().size(); ++i) {
        forEachActiveComponent(*node.children()[i], f);
    }
}

} // namespace

// The scene manager is built before the engine becomes the current one, so its constructor cannot
// count on Engine::current().
Engine::Engine(Backend& backend) : backend_(backend), scenes_(std::make_unique<SceneManager>()) {
    g_current = this;
    Trace::setClock([this] { return time_.time; });
}

Engine::~Engine() {
    // Scenes go first, while the engine still answers the components' last calls.
    scenes_.reset();
    // A newer engine may have taken the place since; its pointer and trace clock are then left
    // alone.
    if (g_current == this) {
        g_current = nullptr;
        Trace::setClock(nullptr);
    }
}

// Needs a living engine: the pointer is not checked here, so callers that may run outside one ask
// exists() first.
Engine& Engine::current() {
    return *g_current;
}

bool Engine::exists() {
    return g_current != nullptr;
}

std::vector<Node*> Engine::roots() {
    std::vector<Node*> out;
    if (Scene* active = scenes_->activeScene()) {
        out.push_back(&active->root());
    }
    out.push_back(&scenes_->persistentScene().root());
    return out;
}

// With a real delta of 0.02 and a time scale of 0.5, deltaTime is 0.01 and time grows by 0.01,
// while unscaledTime grows by 0.02. The totals add the double value, not the delta already
// narrowed to float.
void Engine::advanceClock(double realDelta) {
    time_.unscaledDeltaTime = static_cast<float>(realDelta);
    time_.deltaTime = static_cast<float>(realDelta * time_.timeScale);
    time_.unscaledTime += realDelta;
    time_.time += realDelta * time_.timeScale;
    ++time_.frameCount;
}

void Engine::step(double realDeltaSeconds) {
    advanceClock(realDeltaSeconds);
    scenes_->stepLoading();
    fitCanvases();

    if (!backend_.pollEvents(backend_.input())) {
        requestQuit();
    }
    backend_.input().beginFrame(
        {time_.unscaledTime, backend_.device().screenSize(), backend_.device().dpi()});
    runPhase(FramePhase::Input);
    runStartsAndUpdates();
    // Due times are measured on the scaled clock, which stands still at a time scale of 0.
    scheduler_.runDue(time_.time);
    runRoutines();
    scenes_->applyActivation();
    // A scene switched in during the frame is drawn, and seen by the tweens, at the screen's size.
    fitCanvases();
    runPhase(FramePhase::Tweens);
    runPhase(FramePhase::Animation);
    flushDestroys();
    // The window is already gone, or going, once the game quits.
    if (!quitRequested_) {
        runPhase(FramePhase::Render);
        backend_.present(*this);
    }
}

void Engine::requestQuit() {
    if (!quitRequested_) {
        // Set before the backend is told, so a repeated request, even one made from within
        // beginQuit, does nothing.
        quitRequested_ = true;
        backend_.beginQuit();
    }
}

void Engine::fitCanvases() {
    const Vec2 screen = backend_.device().screenSize();
    if (Scene* active = scenes_->activeScene()) {
        active->fitCanvas(screen);
        // The persistent scene takes over the active one's scaling settings before it is fitted,
        // so both are laid out alike; with no active scene it keeps those it had.
        scenes_->persistentScene().referenceResolution = active->referenceResolution;
        scenes_->persistentScene().matchWidthOrHeight = active->matchWidthOrHeight;
        scenes_->persistentScene().screenMatchMode = active->screenMatchMode;
    }
    scenes_->persistentScene().fitCanvas(screen);
}

void Engine::run() {
    while (!quitRequested_) {
        step(backend_.nextFrameDelta());
    }
}

void Engine::runStartsAndUpdates() {
    // A full pass of starts comes before the first update, so an update can rely on what
    // components present at the frame's beginning set up in start.
    for (Node* root : roots()) {
        forEachActiveComponent(*root, [](Component& c) {
            if (c.needsStart()) {
                c.runStart();
            }
        });
    }
    for (Node* root : roots()) {
        forEachActiveComponent(*root, [](Component& c) {
            // A component added during this frame's updates starts before it updates.
            if (c.needsStart()) {
                c.runStart();
            }
            c.runUpdate();
        });
    }
}

int Engine::addPhaseHook(FramePhase phase, std::function<void()> hook) {
    hooks_.push_back({nextId_, phase, std::move(hook)});
    return nextId_++;
}

void Engine::removePhaseHook(int id) {
    std::erase_if(hooks_, [id](const PhaseHook& h) { return h.id == id; });
}

void Engine::runPhase(FramePhase phase) {
    // Works on a copy, since a hook may add or remove hooks; such changes count from the next
    // phase run.
    const auto hooks = hooks_;
    for (const auto& h : hooks) {
        if (h.phase == phase) {
            h.fn();
        }
    }
}

int Engine::addDeactivationHook(std::function<void(Node&)> hook) {
    deactivationHooks_.push_back({nextId_, std::move(hook)});
    return nextId_++;
}

void Engine::removeDeactivationHook(int id) {
    std::erase_if(deactivationHooks_, [id](const DeactivationHook& h) { return h.id == id; });
}

void Engine::nodeDeactivating(Node& node) {
    // Index walk, no copy: this runs for every node of a hidden screen.
    for (std::size_t i = 0; i < deactivationHooks_.size(); ++i) {
        deactivationHooks_[i].fn(node);
    }
}

int Engine::startRoutine(Component& owner, Routine routine) {
    if (!owner.node().activeInHierarchy()) {
        Log::warning("A routine cannot start on the inactive node \"" + owner.node().name() + "\"");
        return 0;
    }
    routines_.push_back({nextId_, &owner, std::move(routine)});
    return nextId_++;
}

void Engine::stopRoutine(int id) {
    for (auto& r : routines_) {
        if (r.id == id) {
            // Only marked, not erased: runRoutines may be in the middle of its index walk, and
            // sweeps out ownerless entries at its end.
            r.owner = nullptr;
        }
    }
}

void Engine::stopRoutines(const Component& owner) {
    for (auto& r : routines_) {
        if (r.owner == &owner) {
            r.owner = nullptr;
        }
    }
}

void Engine::runRoutines() {
    // The count is fixed up front, so a routine started during this pass first runs in the next
    // one.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!routines_[i].owner) {
            continue;
        }
        // Move out: a routine may start others, which reallocates the list.
        Routine fn = std::move(routines_[i].fn);
        const bool more = fn(time_.deltaTime);
        // The owner is looked at again because the routine may have stopped itself while it ran;
        // it is then dropped even if it asked to go on.
        if (more && routines_[i].owner) {
            routines_[i].fn = std::move(fn);
        } else {
            routines_[i].owner = nullptr;
        }
    }
    std::erase_if(routines_, [](const RoutineEntry& r) { return r.owner == nullptr; });
}

namespace {

// A node on its way out takes its subtree with it; destroys asked for inside it (by the hooks
// that run while it is torn down) must not be queued a second time.
bool goesWithPendingNode(const Node& node) {
    // The walk begins at the node itself, so asking twice for the same node also queues it once.
    for (const Node* n = &node; n; n = n->parent()) {
        if (n->isDestroyPending()) {
            return true;
        }
    }
    return false;
}

} // namespace

void Engine::queueDestroy(Node& node) {
    if (!goesWithPendingNode(node)) {
        node.destroyPending_ = true;
        pendingNodes_.push_back(&node);
    }
}

void Engine::queueDestroy(Component& component) {
    if (!component.destroyed_ && !goesWithPendingNode(component.node())) {
        component.destroyed_ = true;
        pendingComponents_.push_back(&component);
    }
}

void Engine::flushDestroys() {
    // Destroy hooks may ask for further destroys. Those land in the emptied lists, and the loop
    // goes round until nothing is left.
    while (!pendingNodes_.empty() || !pendingComponents_.empty()) {
        auto components = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (Component* c : components) {
            Node& owner = c->node();
            if (owner.destroyPending_) {
                continue; // goes with its node
            }
            c->runDestroy();
            auto& list = owner.components_;
            // Erasing the owning pointer deletes the component, so its destroy hook has to run
            // before this.
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        auto nodes = std::move(pendingNodes_);
        pendingNodes_.clear();
        // A node whose ancestor is also going is destroyed with it.
        std::vector<Node*> tops;
        for (Node* n : nodes) {
            bool coveredByAncestor = false;
            // Queueing looks only upward: a child queued first and its parent afterwards are both
            // in the list. Only the parent is kept here, or the child would be destroyed twice.
            for (Node* p = n->parent(); p; p = p->parent()) {
                if (p->destroyPending_) {
                    coveredByAncestor = true;
                    break;
                }
            }
            if (!coveredByAncestor) {
                tops.push_back(n);
            }
        }
        for (Node* n : tops) {
            if (!n->parent()) {
                Log::warning("destroy: \"" + n->name() + "\" is a root and is owned elsewhere");
                // Left set, the flag would make queueDestroy ignore later requests for anything
                // under this root.
                n->destroyPending_ = false;
                continue;
            }
            n->propagateActive(false);
            n->destroyNow();
            n->detachFromParent();
        }
    }
}

namespace Time {
// A time scale changed in mid-frame shows in this value from the next step on, when the clock is
// advanced again.
float deltaTime() {
    return Engine::current().time().deltaTime;
}
float unscaledDeltaTime() {
    return Engine::current().time().unscaledDeltaTime;
}
double time() {
    return Engine::current().time().time;
}
double unscaledTime() {
    return Engine::current().time().unscaledTime;
}
float timeScale() {
    return Engine::current().time().timeScale;
}
long frameCount() {
    return Engine::current().time().frameCount;
}
} // namespace Time

} // namespace platform
