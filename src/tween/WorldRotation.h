#pragma once

#include "platform/scene/node.h"

// Turns a node so that its rotation in world space becomes `rotation`.
inline void setWorldRotation(platform::Node& node, const platform::Quat& rotation) {
    node.localRotation =
        node.parent() ? glm::inverse(node.parent()->rotation()) * rotation : rotation;
}
