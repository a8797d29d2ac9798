#pragma once

#include "platform/core/types.h"

#include <cstdint>
#include <vector>

namespace platform {

// Triangles (index triples into the outline) that fill a simple closed polygon, by ear
// clipping. Either winding is accepted; repeated and collinear points are tolerated. An outline
// of fewer than three distinct points gives no triangles.
std::vector<std::uint32_t> triangulatePolygon(const std::vector<Vec2>& outline);

// The area a closed polygon encloses: positive when its corners run counter-clockwise, negative
// when clockwise, zero for fewer than three points.
float signedArea(const std::vector<Vec2>& outline);

} // namespace platform
