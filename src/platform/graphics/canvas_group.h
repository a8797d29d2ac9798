#pragma once

#include "platform/scene/component.h"

namespace platform {

// Opacity and interaction of a whole subtree.
class CanvasGroup : public ComponentOf<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// The product of the group opacities from the node up to the root.
class Node;
float groupAlpha(const Node& node);
// False when a group above (or on) the node stops pointer hits.
bool groupBlocksRaycasts(const Node& node);

} // namespace platform
