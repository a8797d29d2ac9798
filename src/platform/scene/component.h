#pragma once

#include "platform/scene/event.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Node;
class CloneMap;

// A waiting routine: called once per frame with the frame's delta time until it returns false.
using Routine = std::function<bool(float deltaTime)>;

// Behaviour attached to a node. The engine calls the lifecycle hooks:
//   awake      once, the first time the node is active in the hierarchy
//   onEnable   each time the component becomes enabled and active in the hierarchy ("shown")
//   start      once, before its first update
//   update     every frame while enabled and active
//   onDisable  each time it stops being enabled and active ("hidden")
//   onDestroy  once, when its node or the component itself is destroyed
class Component {
public:
    virtual ~Component() = default;

    Node& node() const { return *node_; }
    // Its node's name, as warnings name the component; out of line, so that a component that
    // needs no more of its node need not see the node.
    const std::string& nodeName() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyed_; }
    // Expires when the component is deleted, like Node::lifetime(): lets holders of a plain
    // link (a tween calling back) tell whether it still exists.
    std::weak_ptr<const void> lifetime() const { return lifetime_; }

    template <class T> T* getComponent() const;

    // Scheduled calls by operation name; they survive disabling and end only when cancelled or
    // when the component is destroyed.
    void invoke(std::string operation, float delay);
    void invokeRepeating(std::string operation, float delay, float interval);
    void cancelInvoke(std::string_view operation);
    void cancelInvoke();
    bool isInvoking(std::string_view operation) const;

    // Routines run once per frame and stop when the node is deactivated.
    int startRoutine(Routine routine);
    void stopRoutine(int id);
    void stopAllRoutines();

    // The operations authored events and scheduled calls can name; none unless the class lists
    // them.
    virtual const OperationTable& operations() const;
    // Runs a named operation; authored events and scheduled calls reach components this way. An
    // unknown name, or an argument that does not fit, logs a warning naming the component and the
    // operation. Returns whether the operation ran.
    bool runOperation(std::string_view operation, const OperationArgument& argument);

    virtual std::unique_ptr<Component> clone() const = 0;
    // Called on the copies after a template copy: references into the copied subtree are moved
    // to the copies.
    virtual void remapReferences(const CloneMap&) {}

protected:
    Component() = default;
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class Node;
    friend class Engine;

    void attach(Node& node) { node_ = &node; }
    // The class and node, as warnings name the component.
    std::string describe() const;
    const std::vector<std::unique_ptr<Component>>& nodeComponents() const;
    void runAwake();
    void runEnable();
    void runDisable();
    void runDestroy();
    bool needsStart() const { return awoken_ && !started_; }
    void runStart();
    void runUpdate() { update(); }

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool shown_ = false;
    bool destroyed_ = false;
    std::shared_ptr<const void> lifetime_ = std::make_shared<char>(0);
};

// The first component of type T in the list that is not being destroyed, or none.
template <class T> T* firstComponentOf(const std::vector<std::unique_ptr<Component>>& components) {
    for (const auto& c : components) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) {
            return t;
        }
    }
    return nullptr;
}

template <class T> T* Component::getComponent() const {
    return firstComponentOf<T>(nodeComponents());
}

// Gives a component its copy for template instantiation through its copy constructor.
template <class Derived, class Base = Component> class ComponentOf : public Base {
public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    using Base::Base;
};

} // namespace platform
