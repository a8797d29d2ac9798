/*
 * Finds the graphics under a point by walking the draw items from last drawn to first, so that
 * whatever covers comes before what it covers. The rectangle test is kept apart from the other
 * conditions because pressTarget needs those alone to find buttons beside the point.
 */
#include "platform/input/raycast.h"

#include "platform/graphics/draw_order.h"
#include "platform/graphics/graphic.h"
#include "platform/scene/screen_point.h"

namespace platform {

bool takesHitsAt(const DrawItem& item, Vec2 point) {
    // An item without a clip is not limited by masks.
    return item.graphic->raycastTarget && item.blocksRaycasts &&
           (!item.clip || item.clip->contains(point));
}

bool hits(const DrawItem& item, Vec2 point) {
    return takesHitsAt(item, point) && rectangleContainsScreenPoint(item.graphic->node(), point);
}

std::vector<Graphic*> raycastAll(const std::vector<Node*>& roots, Vec2 screenPoint) {
    const auto items = collectDrawItems(roots);
    std::vector<Graphic*> found;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (hits(*it, screenPoint)) {
            found.push_back(it->graphic);
        }
    }
    return found;
}

Graphic* raycast(const std::vector<Node*>& roots, Vec2 screenPoint) {
    const auto items = collectDrawItems(roots);
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (hits(*it, screenPoint)) {
            return it->graphic;
        }
    }
    return nullptr;
}

} // namespace platform
