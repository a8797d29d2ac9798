#pragma once

#include "platform/core/types.h"

#include <optional>
#include <vector>

namespace platform {

class Graphic;
class Node;

// One graphic as the frame draws it, with what its ancestors impose on it.
struct DrawItem {
    Graphic* graphic;
    // The product of the group opacities above and on its node.
    float alpha;
    // False when a group above stops pointer hits.
    bool blocksRaycasts;
    // The screen rectangle its masks leave visible; none when no mask is above it.
    std::optional<Rect> clip;
};

// The enabled graphics of the active nodes under the roots in draw order: tree order, a node's
// own graphics before its children, later siblings over earlier ones.
std::vector<DrawItem> collectDrawItems(const std::vector<Node*>& roots);

} // namespace platform
