/*
 * Flattens node trees into the list of graphics a frame draws. A recursive walk carries opacity,
 * hit blocking and clip from parent to child, so each item holds its final values. Items are
 * appended as they are visited, which makes the visiting order the draw order.
 */
#include "platform/graphics/draw_order.h"

#include "platform/graphics/canvas_group.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/rect_mask.h"
#include "platform/scene/node.h"
#include "platform/scene/screen_point.h"

namespace platform {
namespace {

struct Inherited {
    float alpha = 1;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;
};

// The inherited state is taken by value, so changes made here reach this node's children but not
// its siblings.
void collect(const Node& node, Inherited inherited, std::vector<DrawItem>& out) {
    if (!node.activeInHierarchy()) {
        return;
    }
    for (const auto& c : node.components()) {
        if (c->isDestroyed() || !c->enabled()) {
            continue;
        }
        if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
            inherited.alpha *= group->alpha;
            inherited.blocksRaycasts = inherited.blocksRaycasts && group->blocksRaycasts;
        } else if (dynamic_cast<const RectMask*>(c.get())) {
            const Rect own = screenRect(node);
            inherited.clip = inherited.clip ? intersect(*inherited.clip, own) : own;
        }
    }
    // This needs a second pass, since a group or mask may be listed after a graphic on the same
    // node and must still affect it.
    for (const auto& c : node.components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(c.get());
            graphic && !c->isDestroyed() && c->enabled()) {
            // The mask clips the children of its node, and the node's own graphic as well.
            out.push_back({graphic, inherited.alpha, inherited.blocksRaycasts, inherited.clip});
        }
    }
    for (const auto& child : node.children()) {
        collect(*child, inherited, out);
    }
}

} // namespace

std::vector<DrawItem> collectDrawItems(const std::vector<Node*>& roots) {
    std::vector<DrawItem> out;
    for (const Node* root : roots) {
        collect(*root, {}, out);
    }
    return out;
}

} // namespace platform
