/*
 * Maps screen pixels onto a node's plane, taking world x and y as screen x and y. The hit test and
 * the distance both go through screenPointToLocalPoint and turn its empty result into a miss or an
 * infinite distance. The last two functions work on screen-aligned boxes.
 */
#include "platform/scene/screen_point.h"

#include "platform/scene/node.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <limits>

namespace platform {

std::optional<Vec2> screenPointToLocalPoint(const Node& node, Vec2 screenPoint) {
    // The screen looks straight down the z axis: intersect that ray with the node's plane.
    const glm::mat4 toWorld = node.localToWorld();
    const Vec3 origin{toWorld[3]};
    const Vec3 normal = glm::cross(Vec3{toWorld[0]}, Vec3{toWorld[1]});
    // The limit grows with the normal, so a small node is not mistaken for an edge-on one. With
    // zero scale both sides are 0, and only the equality keeps the division below from running.
    if (std::abs(normal.z) <= 1e-6f * glm::length(normal)) {
        return std::nullopt;
    }
    // The plane equation solved for z: with the origin at 0 and a normal of (1, 0, 1), x = 10
    // gives z = -10.
    const float z =
        origin.z -
        (normal.x * (screenPoint.x - origin.x) + normal.y * (screenPoint.y - origin.y)) / normal.z;
    const glm::vec4 local = glm::inverse(toWorld) * glm::vec4(screenPoint.x, screenPoint.y, z, 1);
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) {
        return std::nullopt;
    }
    return Vec2{local.x, local.y};
}

bool rectangleContainsScreenPoint(const Node& node, Vec2 screenPoint) {
    const auto local = screenPointToLocalPoint(node, screenPoint);
    return local && node.rect().contains(*local);
}

float screenDistanceToRectangle(const Node& node, Vec2 screenPoint) {
    const auto local = screenPointToLocalPoint(node, screenPoint);
    if (!local) {
        return std::numeric_limits<float>::infinity();
    }
    const Rect rect = node.rect();
    const Vec2 nearest = glm::clamp(*local, rect.min(), rect.max());
    if (nearest == *local) {
        // Inside: exactly none, where the way back to the screen would leave a rounding error.
        return 0;
    }
    const Vec2 onScreen{node.localToWorld() * glm::vec4(nearest, 0, 1)};
    return glm::distance(onScreen, screenPoint);
}

Rect screenRect(const Node& node) {
    const auto corners = node.worldCorners();
    // Starting from a corner rather than zero keeps the box from stretching to the screen's
    // origin.
    Vec2 lo{corners[0]};
    Vec2 hi{corners[0]};
    for (const Vec3& c : corners) {
        lo = glm::min(lo, Vec2{c});
        hi = glm::max(hi, Vec2{c});
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect intersect(const Rect& a, const Rect& b) {
    const Vec2 lo = glm::max(a.min(), b.min());
    const Vec2 hi = glm::min(a.max(), b.max());
    // Touching edges count as no overlap: spans 0 to 10 and 10 to 20 give lo = hi = 10.
    if (hi.x <= lo.x || hi.y <= lo.y) {
        return {lo.x, lo.y, 0, 0};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

} // namespace platform
