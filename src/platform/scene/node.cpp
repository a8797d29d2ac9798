/*
 * Keeps the UI tree: parents own their children, and a change of place or active flag flows down
 * through propagateActive, which runs the component hooks where the effective state changes.
 * Positions are not cached; size, rect and world matrices are computed up the parent chain on each
 * call, so a change to a parent shows at once. Destruction is requested here but carried out by
 * the engine, which calls propagateActive, destroyNow and detachFromParent in that order. Cloning
 * builds an inactive copy first, so its hooks wait until it joins an active parent.
 */
#include "platform/scene/node.h"

#include "platform/core/log.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

Node& Node::addChild(std::unique_ptr<Node> child) {
    Node& added = *child;
    child->parent_ = this;
    children_.push_back(std::move(child));
    // Runs after the child is in the list, so its hooks already see their place in the tree.
    added.propagateActive(activeInHierarchy_);
    return added;
}

Node& Node::createChild(std::string name) {
    return addChild(std::make_unique<Node>(std::move(name)));
}

// Needs a parent. The returned pointer is the sole owner, so dropping it deletes this node.
std::unique_ptr<Node> Node::takeFromParent() {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const std::unique_ptr<Node>& n) { return n.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

// Returns null for a root. Otherwise the caller receives ownership, and the disable hooks run with
// the node already out of its parent.
std::unique_ptr<Node> Node::detachFromParent() {
    if (!parent_) {
        return nullptr;
    }
    std::unique_ptr<Node> self = takeFromParent();
    propagateActive(false);
    return self;
}

void Node::setParent(Node& newParent, bool keepWorldPosition) {
    // Moving a node under itself or its own descendant would make a loop that the walks up the
    // parent chain could not leave.
    if (&newParent == parent_ || isAncestorOf(newParent) || &newParent == this) {
        return;
    }
    if (!parent_) {
        Log::warning("setParent: \"" + name_ + "\" is a root and is owned elsewhere");
        return;
    }
    // World values depend on the old parent, so they are read before the node is taken out.
    const Vec3 world = position();
    const Vec3 worldScale = lossyScale();
    const Quat worldRotation = rotation();
    // Re-parenting is a move: no disable/enable cycle when both places are active.
    std::unique_ptr<Node> self = takeFromParent();
    parent_ = &newParent;
    newParent.children_.push_back(std::move(self));
    if (keepWorldPosition) {
        const Vec3 parentScale = newParent.lossyScale();
        // Undoes the new parent's part: a world scale of 2 under a parent scaled by 4 gives a
        // local scale of 0.5.
        localScale = worldScale / parentScale;
        localRotation = glm::inverse(newParent.rotation()) * worldRotation;
        setPosition(world);
    }
    propagateActive(newParent.activeInHierarchy_);
}

int Node::siblingIndex() const {
    if (!parent_) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void Node::setSiblingIndex(int index) {
    if (!parent_) {
        return;
    }
    auto& siblings = parent_->children_;
    const int from = siblingIndex();
    // The index is the final place, after removal. Moving A to 2 in A B C D first leaves B C D and
    // then gives B C A D. Values outside the list go to the nearest end.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    std::unique_ptr<Node> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + index, std::move(self));
}

void Node::setAsLastSibling() {
    if (parent_) {
        setSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
    }
}

// Each part is matched against direct children only, and the first child of that name wins. For
// "a/b" it takes child a, then b below it; a missing part gives null, and an empty path gives this
// node itself.
Node* Node::find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty() && current) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (const auto& c : current->children_) {
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(current);
}

std::string Node::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

// Only the topmost node knows its scene, so a detached tree gives null.
Scene* Node::scene() const {
    const Node* n = this;
    while (n->parent_) {
        n = n->parent_;
    }
    return n->sceneRoot_;
}

bool Node::isAncestorOf(const Node& other) const {
    for (const Node* n = other.parent_; n; n = n->parent_) {
        if (n == this) {
            return true;
        }
    }
    return false;
}

void Node::setActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    refreshActive();
}

void Node::refreshActive() {
    // A root follows its scene. A node with neither parent nor scene counts as inactive, whatever
    // its own flag says.
    const bool parentActive =
        parent_ ? parent_->activeInHierarchy_ : sceneRoot_ && sceneRoot_->isActive();
    propagateActive(parentActive);
}

void Node::propagateActive(bool parentActive) {
    // A pending destroy holds the node inactive, even if a hook sets it active again.
    const bool nowActive = activeSelf_ && parentActive && !destroyPending_;
    // Without a change here the children have nothing to learn, so the walk stops.
    if (nowActive == activeInHierarchy_) {
        return;
    }
    if (!nowActive && Engine::exists()) {
        Engine::current().nodeDeactivating(*this);
    }
    activeInHierarchy_ = nowActive;
    // Index loops: hooks may add components or children while we walk.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (nowActive) {
            if (c.enabled()) {
                c.runAwake();
                c.runEnable();
            }
        } else {
            c.runDisable();
            if (Engine::exists()) {
                // Hiding a node ends its components' routines for good; showing it again does not
                // resume them.
                Engine::current().stopRoutines(c);
            }
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // Passes the member and not nowActive, because a hook above may have switched this node in
        // the meantime.
        children_[i]->propagateActive(activeInHierarchy_);
    }
}

Component& Node::attachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.attach(*this);
    // The component is attached and listed before its hooks run, so they can already reach the
    // node and be found on it.
    components_.push_back(std::move(component));
    if (activeInHierarchy_ && c.enabled()) {
        c.runAwake();
        c.runEnable();
    }
    return c;
}

void Node::markSceneRoot(Scene& scene) {
    sceneRoot_ = &scene;
}

void Node::destroyNow() {
    // Children first: a parent's onDestroy may still read its children. Index loops: the hooks
    // may add children or components while we walk.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->destroyNow();
    }
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // Marked before the hook, so a destroy request for this component from inside it is
        // ignored.
        components_[i]->destroyed_ = true;
        components_[i]->runDestroy();
    }
}

// Rect transform ------------------------------------------------------------------------------

Vec2 Node::size() const {
    // sizeDelta is added to the span between the anchors. With a parent 800 wide, anchors at 0.25
    // and 0.75 and a sizeDelta of -20, the width is 400 - 20 = 380. With equal anchors it is the
    // size itself.
    Vec2 s = sizeDelta;
    if (parent_) {
        s += parent_->size() * (anchorMax - anchorMin);
    }
    return s;
}

Rect Node::rect() const {
    const Vec2 s = size();
    // The pivot is the local origin: a 200 by 100 node with pivot (0, 1) has its rect starting at
    // (0, -100).
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

// The point in the parent's local space from which anchoredPosition is measured. For a parent 800
// wide with a centred pivot, anchors at 0.25 and 0.75 lie at -200 and 200; this node's pivot x of
// 0.5 then gives 0, and a pivot x of 0 gives -200.
Vec2 Node::anchorReference() const {
    if (!parent_) {
        return {0, 0};
    }
    const Rect pr = parent_->rect();
    const Vec2 anchorMinPoint = pr.min() + anchorMin * pr.size();
    const Vec2 anchorMaxPoint = pr.min() + anchorMax * pr.size();
    return anchorMinPoint + (anchorMaxPoint - anchorMinPoint) * pivot;
}

Vec3 Node::localPosition() const {
    const Vec2 p = anchorReference() + anchoredPosition;
    return {p.x, p.y, localZ};
}

void Node::setLocalPosition(const Vec3& position) {
    // Inverse of localPosition: anchors and pivot stay as they are, and only the offset and depth
    // change.
    anchoredPosition = Vec2(position) - anchorReference();
    localZ = position.z;
}

glm::mat4 Node::localMatrix() const {
    // Points are scaled first, then rotated, then moved, as the matrix product applies from right
    // to left.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition());
    m *= glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

glm::mat4 Node::localToWorld() const {
    return parent_ ? parent_->localToWorld() * localMatrix() : localMatrix();
}

glm::mat4 Node::worldToLocal() const {
    return glm::inverse(localToWorld());
}

Vec3 Node::position() const {
    // A node's own rotation and scale do not move its pivot, so the parent's matrix is enough.
    return parent_ ? Vec3(parent_->localToWorld() * glm::vec4(localPosition(), 1.0f))
                   : localPosition();
}

void Node::setPosition(const Vec3& worldPosition) {
    setLocalPosition(parent_ ? Vec3(parent_->worldToLocal() * glm::vec4(worldPosition, 1.0f))
                             : worldPosition);
}

Quat Node::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

// Multiplies the scales axis by axis and leaves rotation out, so it is approximate below rotated
// parents with uneven scale.
Vec3 Node::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale : localScale;
}

void Node::stretchToParent() {
    // The pivot is left alone: with zero size and offset the rect covers the parent's for any
    // pivot.
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

std::array<Vec3, 4> Node::worldCorners() const {
    const Rect r = rect();
    const glm::mat4 m = localToWorld();
    auto corner = [&](float x, float y) { return Vec3(m * glm::vec4(x, y, 0, 1)); };
    return {corner(r.x, r.y), corner(r.x, r.y + r.height), corner(r.x + r.width, r.y + r.height),
            corner(r.x + r.width, r.y)};
}

// Destroy and copy --------------------------------------------------------------------------

void destroy(Node& node) {
    if (Engine::exists()) {
        Engine::current().queueDestroy(node);
    }
}

void destroy(Component& component) {
    if (Engine::exists()) {
        Engine::current().queueDestroy(component);
    }
}

namespace {

std::unique_ptr<Node> copyNode(const Node& original, CloneMap& map,
                               std::vector<Component*>& copies) {
    auto copy = std::make_unique<Node>(original.name());
    map.add(&original, copy.get());
    copy->anchorMin = original.anchorMin;
    copy->anchorMax = original.anchorMax;
    copy->anchoredPosition = original.anchoredPosition;
    copy->sizeDelta = original.sizeDelta;
    copy->pivot = original.pivot;
    copy->localZ = original.localZ;
    copy->localRotation = original.localRotation;
    copy->localScale = original.localScale;
    // The copy has no parent or scene yet, so this sets its own flag without running hooks.
    copy->setActive(original.activeSelf());
    for (const auto& c : original.components()) {
        if (c->isDestroyed()) {
            continue;
        }
        // Components are attached after remapping, so their hooks see the final references.
        auto cloned = c->clone();
        map.add(c.get(), cloned.get());
        // Ownership leaves the smart pointer here and is taken up again when cloneTree attaches
        // the component.
        copies.push_back(cloned.release());
    }
    for (const auto& child : original.children()) {
        copy->addChild(copyNode(*child, map, copies));
    }
    return copy;
}

} // namespace

std::unique_ptr<Node> cloneTree(const Node& original) {
    CloneMap map;
    std::vector<Component*> copies;
    auto root = copyNode(original, map, copies);
    // Attach each copy to the node copied from its original's node, in the original order.
    std::vector<std::pair<const Node*, Node*>> order;
    // Visits nodes in the same order as copyNode, parent before children, and the loop below skips
    // the same destroyed components. The running index into copies depends on both.
    auto collect = [&](const Node& n, auto& self) -> void {
        order.emplace_back(&n, map.find(&n));
        for (const auto& child : n.children()) {
            self(*child, self);
        }
    };
    collect(original, collect);
    std::size_t next = 0;
    for (auto [from, to] : order) {
        for (const auto& c : from->components()) {
            if (c->isDestroyed()) {
                continue;
            }
            Component* copy = copies[next++];
            // The map is complete by now, so references to nodes and components further on in the
            // tree are found too.
            copy->remapReferences(map);
            to->attachComponent(std::unique_ptr<Component>(copy));
        }
    }
    return root;
}

Node& instantiate(const Node& original, Node& parent) {
    // If the parent is active, awake and enable hooks run inside this call, before the new node is
    // returned.
    return parent.addChild(cloneTree(original));
}

} // namespace platform
