#pragma once

#include "platform/scene/node.h"

#include <memory>

namespace platform {

// A link to a node that reads as none once the node has been deleted.
class NodeLink {
public:
    NodeLink() = default;
    explicit NodeLink(Node* node) : node_(node), alive_(node ? node->lifetime() : Lifetime{}) {}

    Node* get() const { return alive_.expired() ? nullptr : node_; }
    // Deleted nodes and nodes that are not active in the hierarchy both read as none here.
    Node* active() const {
        Node* n = get();
        return n && n->activeInHierarchy() ? n : nullptr;
    }
    bool operator==(const Node* node) const { return get() == node; }

private:
    using Lifetime = std::weak_ptr<const void>;
    Node* node_ = nullptr;
    Lifetime alive_;
};

} // namespace platform
