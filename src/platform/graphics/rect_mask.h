#pragma once

#include "platform/scene/component.h"

namespace platform {

// Clips the drawing and the pointer hits of its node's subtree to the node's rectangle: the
// window of a scrolled area.
class RectMask : public ComponentOf<RectMask> {};

} // namespace platform
