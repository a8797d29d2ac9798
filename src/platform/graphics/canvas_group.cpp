/*
 * Works out a node's opacity and pointer blocking by walking from it up to the root, skipping
 * disabled groups.
 */
#include "platform/graphics/canvas_group.h"

#include "platform/scene/node.h"

namespace platform {

float groupAlpha(const Node& node) {
    float alpha = 1;
    for (const Node* n = &node; n; n = n->parent()) {
        for (const auto& c : n->components()) {
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled()) {
                // Groups multiply: 0.5 on the node and 0.5 on its parent give 0.25.
                alpha *= g->alpha;
            }
        }
    }
    return alpha;
}

bool groupBlocksRaycasts(const Node& node) {
    for (const Node* n = &node; n; n = n->parent()) {
        for (const auto& c : n->components()) {
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled()) {
                // One such group settles it; no other group on the path can turn hits back on.
                if (!g->blocksRaycasts) {
                    return false;
                }
            }
        }
    }
    return true;
}

} // namespace platform
