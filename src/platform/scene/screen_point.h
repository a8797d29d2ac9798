#pragma once

#include "platform/core/types.h"

#include <optional>

namespace platform {

class Node;

// Screen points are engine screen space: pixels, origin bottom-left, y up.

// The point of the node's plane under a screen point, in the node's local coordinates; nothing
// when the node's plane is seen edge-on (or its scale is zero).
std::optional<Vec2> screenPointToLocalPoint(const Node& node, Vec2 screenPoint);
// Whether the screen point lies inside the node's rectangle.
bool rectangleContainsScreenPoint(const Node& node, Vec2 screenPoint);
// How far the screen point lies from the node's rectangle, in screen pixels: 0 inside it;
// infinite when the node's plane is seen edge-on.
float screenDistanceToRectangle(const Node& node, Vec2 screenPoint);
// The smallest screen-aligned rectangle around the node's four world corners.
Rect screenRect(const Node& node);
// The intersection of two rectangles; empty (zero size) when they do not overlap.
Rect intersect(const Rect& a, const Rect& b);

} // namespace platform
