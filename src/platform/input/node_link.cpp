/*
 * Takes the node's lifetime when a link is made; whether it is active is looked up afresh.
 */
#include "platform/input/node_link.h"

#include "platform/scene/node.h"

namespace platform {

NodeLink::NodeLink(Node* node) : node_(node), alive_(node ? node->lifetime() : Lifetime{}) {}

Node* NodeLink::active() const {
    Node* n = get();
    return n && n->activeInHierarchy() ? n : nullptr;
}

} // namespace platform
