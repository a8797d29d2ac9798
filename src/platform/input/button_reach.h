#pragma once

#include "platform/core/types.h"

#include <vector>

namespace platform {

class Node;

// Marks a press handler as a button: a press that lands beside it, on nothing that would answer
// the press, still reaches it within a fingertip. Things with tolerances of their own (pieces to
// drag, figures to pick up) do without it.
class Tappable {
public:
    virtual ~Tappable() = default;
};

// The node a press at the screen point lands on. That is the topmost pointer target, unless the
// target answers no press (it and its ancestors have no down, click, drag or drop handler, as a
// backdrop) while a button drawn above it lies within reach: then it is the nearest such button.
// A button lies within reach where its screen rectangle, grown about its middle to at least
// `reach` pixels along each axis, holds the point.
Node* pressTarget(const std::vector<Node*>& roots, Vec2 screenPoint, float reach);

} // namespace platform
