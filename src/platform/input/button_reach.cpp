#include "platform/input/button_reach.h"

#include "platform/graphics/draw_order.h"
#include "platform/graphics/graphic.h"
#include "platform/input/event_delivery.h"
#include "platform/input/raycast.h"
#include "platform/scene/screen_point.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <limits>
#include <optional>

namespace platform {
namespace {

// Whether a press landing on the node is answered there, by its own handlers or its ancestors'.
bool answersPress(Node& node) {
    return findHandler<PointerDownHandler>(&node) || findHandler<PointerClickHandler>(&node) ||
           findHandler<DragHandler>(&node) || findHandler<DropHandler>(&node);
}

// Whether a press landing on the node goes to a button, found as the event system finds who
// takes a press.
bool pressesButton(Node& node) {
    Node* taker = findHandler<PointerDownHandler>(&node);
    if (!taker) {
        taker = findHandler<PointerClickHandler>(&node);
    }
    return taker && handles<Tappable>(*taker);
}

// The part of the graphic's rectangle that its masks let show, on screen; empty when they hide
// all of it.
Rect shownRect(const DrawItem& item) {
    const Rect rect = screenRect(item.graphic->node());
    return item.clip ? intersect(rect, *item.clip) : rect;
}

// How far the point lies from the rectangle, while the rectangle grown to `reach` holds it;
// nothing beyond that.
std::optional<float> distanceWithinReach(const Rect& rect, Vec2 point, float reach) {
    const Vec2 offset = glm::abs(point - rect.center());
    const Vec2 half = rect.size() * 0.5f;
    const Vec2 reachHalf = glm::max(half, Vec2{reach * 0.5f});
    if (offset.x > reachHalf.x || offset.y > reachHalf.y) {
        return std::nullopt;
    }
    return glm::length(glm::max(offset - half, Vec2{0, 0}));
}

} // namespace

Node* pressTarget(const std::vector<Node*>& roots, Vec2 screenPoint, float reach) {
    const auto items = collectDrawItems(roots);
    const auto top = std::find_if(items.rbegin(), items.rend(),
                                  [&](const DrawItem& item) { return hits(item, screenPoint); });
    Node* hit = top != items.rend() ? &top->graphic->node() : nullptr;
    if (hit && answersPress(*hit)) {
        return hit;
    }
    // Only buttons drawn above the hit: what a popup's veil covers stays out of reach.
    Node* nearest = hit;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (auto it = items.rbegin(); it != top; ++it) {
        Node& node = it->graphic->node();
        if (!takesHitsAt(*it, screenPoint) || !pressesButton(node)) {
            continue;
        }
        // A button scrolled out of its window is out of reach, whatever lies beside it.
        const Rect shown = shownRect(*it);
        if (shown.width <= 0 || shown.height <= 0) {
            continue;
        }
        if (const auto distance = distanceWithinReach(shown, screenPoint, reach);
            distance && *distance < nearestDistance) {
            nearest = &node;
            nearestDistance = *distance;
        }
    }
    return nearest;
}

} // namespace platform
