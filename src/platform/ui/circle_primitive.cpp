/*
 * Builds a ring, disc or partial arc as a strip of quads between an inner and an outer ellipse
 * that follow the rectangle's proportions. Neighbouring quads evaluate the same step for their
 * shared edge, so they meet exactly. The texture is laid flat over the rectangle, not wrapped
 * around the ring.
 */
#include "platform/ui/circle_primitive.h"

#include <algorithm>
#include <cmath>

namespace platform {

void CirclePrimitive::onPopulateMesh(MeshData& mesh) {
    const float arc = std::clamp(Arc, 0.0f, 1.0f);
    // Rounds up, so 100 steps at Arc 0.255 give 26 equal segments that still end at the exact
    // angle; Arc 0 draws nothing.
    const int steps = static_cast<int>(std::ceil(std::max(ArcSteps, 3) * arc));
    if (steps <= 0) {
        return;
    }
    const Rect r = rect();
    const Vec2 center = r.center();
    const Vec2 outer = r.size() * 0.5f;
    // A zero inner radius collapses each quad to a triangle at the center. The clamp does the same
    // when Thickness exceeds the radius, where a negative radius would flip the inner rim across.
    const Vec2 inner = Fill ? Vec2{0, 0} : glm::max(outer - Vec2(Thickness), Vec2{0, 0});
    const UVRect uv = outerUV();
    const float turn = glm::two_pi<float>() * arc;
    // A whole ring ends exactly where it starts, or its seam would be an edge.
    const bool whole = arc >= 1;
    auto point = [&](Vec2 radius, int step) {
        const float a = whole && step == steps
                            ? 0.0f
                            : turn * static_cast<float>(step) / static_cast<float>(steps);
        // Clockwise from twelve o'clock, as outlines are traced.
        return center + Vec2{std::sin(a) * radius.x, std::cos(a) * radius.y};
    };
    auto texture = [&](Vec2 p) {
        const Vec2 t = (p - r.min()) / glm::max(r.size(), Vec2{1e-6f, 1e-6f});
        return Vec2{uv.x + (uv.z - uv.x) * t.x, uv.y + (uv.w - uv.y) * t.y};
    };
    for (int s = 0; s < steps; ++s) {
        const std::array<Vec2, 4> corners = {point(inner, s), point(outer, s), point(outer, s + 1),
                                             point(inner, s + 1)};
        addQuad(mesh, makeQuad(corners, {texture(corners[0]), texture(corners[1]),
                                         texture(corners[2]), texture(corners[3])}));
    }
}

} // namespace platform
