#include "platform/render/texture_coords.h"

#include <cmath>

namespace platform {
namespace {

// Far more than float arithmetic strays over the largest atlas, far less than any coordinate
// placed inside a texel on purpose would notice.
constexpr float kEdgeTolerance = 1.0f / 64;

float onTexelEdge(float coord, int size) {
    if (size <= 0) {
        return coord;
    }
    const float texels = static_cast<float>(size);
    const float scaled = coord * texels;
    const float edge = std::round(scaled);
    if (std::abs(scaled - edge) > kEdgeTolerance) {
        return coord;
    }
    // The nearest float to the edge may still multiply back a hair short of it.
    float snapped = edge / texels;
    while (snapped * texels < edge) {
        snapped = std::nextafter(snapped, 2.0f);
    }
    return snapped;
}

} // namespace

SDL_FPoint textureCoordinate(Vec2 uv, SDL_Point size) {
    return {onTexelEdge(uv.x, size.x), onTexelEdge(1 - uv.y, size.y)};
}

} // namespace platform
