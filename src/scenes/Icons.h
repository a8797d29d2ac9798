#pragma once

#include "platform/core/types.h"

#include <vector>

// Outlines the screens fill in code, around the origin. The detailed pictures are baked
// (sprites/interface); what is left here are the plain rounded panels behind them.
namespace icons {

using Outline = std::vector<platform::Vec2>;
using Picture = std::vector<Outline>;

// Corners are cut into enough segments to look round at any size on a dense screen.
Outline roundedRect(platform::Vec2 size, float radius);

} // namespace icons
