#pragma once

#include <memory>

namespace platform {

class Node;

// A link to a node that reads as none once the node has been deleted.
class NodeLink {
public:
    NodeLink() = default;
    explicit NodeLink(Node* node);

    Node* get() const { return alive_.expired() ? nullptr : node_; }
    // Deleted nodes and nodes that are not active in the hierarchy both read as none here.
    Node* active() const;
    bool operator==(const Node* node) const { return get() == node; }

private:
    using Lifetime = std::weak_ptr<const void>;
    Node* node_ = nullptr;
    Lifetime alive_;
};

} // namespace platform
