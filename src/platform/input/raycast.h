#pragma once

#include "platform/core/types.h"

#include <vector>

namespace platform {

class Graphic;
class Node;
struct DrawItem;

// Whether the graphic, as the frame draws it, lets a pointer hit at the screen point land on it
// wherever its rectangle lies: it is a pointer target, no group above it stops hits and its
// masks show the point.
bool takesHitsAt(const DrawItem& item, Vec2 screenPoint);
// Whether a pointer hit at the screen point lands on the graphic: it takes hits there and its
// rectangle holds the point.
bool hits(const DrawItem& item, Vec2 screenPoint);

// The pointer-target graphics under a screen point, topmost (last drawn) first. A graphic is
// hit inside its node's rectangle, where its masks let it show, unless a group above it stops
// pointer hits.
std::vector<Graphic*> raycastAll(const std::vector<Node*>& roots, Vec2 screenPoint);
// The topmost of them, or none.
Graphic* raycast(const std::vector<Node*>& roots, Vec2 screenPoint);

} // namespace platform
