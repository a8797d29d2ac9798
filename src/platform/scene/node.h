#pragma once

#include "platform/core/types.h"
#include "platform/scene/component.h"

#include <array>
#include <glm/mat4x4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Scene;

// An element of the UI tree: a name, an active flag, a rect transform, ordered children it owns
// and the components attached to it. World space is screen pixels, origin bottom-left, y up.
class Node {
public:
    explicit Node(std::string name = "Node");
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Hierarchy.
    Node* parent() const { return parent_; }
    Node& addChild(std::unique_ptr<Node> child);
    Node& createChild(std::string name);
    std::unique_ptr<Node> detachFromParent();
    // Moves this node under another parent, keeping its world position when asked.
    void setParent(Node& newParent, bool keepWorldPosition = false);
    int childCount() const { return static_cast<int>(children_.size()); }
    Node& child(int index) const { return *children_.at(index); }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    // Finds a descendant by child names joined by '/'.
    Node* find(std::string_view path) const;
    std::string path() const;
    Scene* scene() const;
    bool isAncestorOf(const Node& other) const;

    // Activation.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Components.
    template <class T, class... Args> T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        attachComponent(std::move(owned));
        return component;
    }
    Component& attachComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T> T* getComponent() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;

    // Rect transform.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec2 pivot{0.5f, 0.5f};
    float localZ = 0;
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1, 1, 1};

    Vec2 size() const;
    // The rectangle in local space, around the pivot.
    Rect rect() const;
    Vec3 localPosition() const;
    void setLocalPosition(const Vec3& position);
    Vec3 position() const;
    void setPosition(const Vec3& worldPosition);
    Vec3 localEulerAngles() const { return eulerFromQuat(localRotation); }
    void setLocalEulerAngles(const Vec3& degrees) { localRotation = quatFromEuler(degrees); }
    Quat rotation() const;
    Vec3 lossyScale() const;
    glm::mat4 localMatrix() const;
    glm::mat4 localToWorld() const;
    glm::mat4 worldToLocal() const;
    // Sets the anchors to stretch over the whole parent with no margin.
    void stretchToParent();
    // The four world corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> worldCorners() const;

    bool isDestroyPending() const { return destroyPending_; }
    // Expires when the node is deleted: lets holders of a plain link (the pointer being
    // dragged, a cached mesh) tell whether it still exists.
    std::weak_ptr<const void> lifetime() const { return lifetime_; }

private:
    friend class Engine;
    friend class Scene;

    void markSceneRoot(Scene& scene);
    // Removes this node from its parent's children and hands over its ownership.
    std::unique_ptr<Node> takeFromParent();
    void refreshActive();
    void propagateActive(bool parentActive);
    void destroyNow();
    Vec2 anchorReference() const;

    std::string name_;
    Node* parent_ = nullptr;
    Scene* sceneRoot_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    std::shared_ptr<const void> lifetime_ = std::make_shared<char>(0);
};

// Destruction takes effect at the end of the frame.
void destroy(Node& node);
void destroy(Component& component);

// Copies a template under a parent; references inside the copy follow the copies.
Node& instantiate(const Node& original, Node& parent);
std::unique_ptr<Node> cloneTree(const Node& original);

template <class T> T* Node::getComponent() const {
    return firstComponentOf<T>(components_);
}

template <class T> T* Node::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) {
        return nullptr;
    }
    if (T* t = getComponent<T>()) {
        return t;
    }
    for (const auto& child : children_) {
        if (T* t = child->getComponentInChildren<T>(includeInactive)) {
            return t;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> Node::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    auto walk = [&](const Node& n, auto& self) -> void {
        if (!includeInactive && !n.activeInHierarchy()) {
            return;
        }
        for (const auto& c : n.components()) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) {
                found.push_back(t);
            }
        }
        for (const auto& child : n.children()) {
            self(*child, self);
        }
    };
    walk(*this, walk);
    return found;
}

template <class T> T* Node::getComponentInParent() const {
    for (const Node* n = this; n; n = n->parent()) {
        if (T* t = n->getComponent<T>()) {
            return t;
        }
    }
    return nullptr;
}

} // namespace platform
