#pragma once

#include <unordered_map>

namespace platform {

class Node;
class Component;

// Maps originals to their copies during a template copy, so references can follow.
class CloneMap {
public:
    void add(const Node* original, Node* copy) { nodes_[original] = copy; }
    void add(const Component* original, Component* copy) { components_[original] = copy; }

    Node* find(const Node* original) const {
        auto it = nodes_.find(original);
        return it == nodes_.end() ? nullptr : it->second;
    }
    Component* find(const Component* original) const {
        auto it = components_.find(original);
        return it == components_.end() ? nullptr : it->second;
    }

    // Points a reference at the copy when it referred into the copied subtree; leaves it otherwise.
    void remap(Node*& ref) const {
        if (Node* copy = find(ref)) {
            ref = copy;
        }
    }
    template <class T> void remap(T*& ref) const {
        if (Component* copy = find(static_cast<const Component*>(ref))) {
            ref = static_cast<T*>(copy);
        }
    }

private:
    std::unordered_map<const Node*, Node*> nodes_;
    std::unordered_map<const Component*, Component*> components_;
};

} // namespace platform
