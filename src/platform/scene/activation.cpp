/*
 * Passes the flag to the node's setActive, ignoring a null node.
 */
#include "platform/scene/activation.h"

#include "platform/scene/node.h"

namespace platform {

void setShown(Node* node, bool shown) {
    if (node) {
        node->setActive(shown);
    }
}

} // namespace platform
