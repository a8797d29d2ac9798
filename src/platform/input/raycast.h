#pragma once

#include "platform/core/types.h"

#include <vector>

namespace platform {

class Graphic;
class Node;

// The pointer-target graphics under a screen point, topmost (last drawn) first. A graphic is
// hit inside its node's rectangle, where its masks let it show, unless a group above it stops
// pointer hits.
std::vector<Graphic*> raycastAll(const std::vector<Node*>& roots, Vec2 screenPoint);
// The topmost of them, or none.
Graphic* raycast(const std::vector<Node*>& roots, Vec2 screenPoint);

} // namespace platform
