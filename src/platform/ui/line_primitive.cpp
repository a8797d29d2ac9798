/*
 * Turns a list of points into a band of quads, one per segment. Points are placed in local space,
 * closed into a loop if asked, and subdivided; then each point gets one offset to the line's edge.
 * Both quads at a corner use that same offset, which leaves no gap between them. Distance along
 * the line drives the texture's u.
 */
#include "platform/ui/line_primitive.h"

#include <algorithm>

namespace platform {
namespace {

// Sharp corners would send the mitre far out; beyond this many half-widths it is cut short.
constexpr float kMitreLimit = 4;

// The unit normal to the left of the direction of travel; coinciding points give zero instead of a
// division by zero.
Vec2 normalOf(Vec2 from, Vec2 to) {
    const Vec2 d = to - from;
    const float length = glm::length(d);
    return length > 0 ? Vec2{-d.y, d.x} / length : Vec2{0, 0};
}

// The offset from a corner to the line's left edge, for the normals of the segments meeting there.
Vec2 mitre(Vec2 incoming, Vec2 outgoing, float halfWidth) {
    // The normals' sum points along the corner's bisector. Dividing halfWidth by the cosine
    // between bisector and normal keeps the full width on both segments: a right-angle corner with
    // halfWidth 1 reaches 1 / 0.707, about 1.41. The limit takes over below cosine 0.25, a turn of
    // about 151 degrees.
    const Vec2 sum = incoming + outgoing;
    const float length = glm::length(sum);
    if (length < 1e-6f) {
        return incoming * halfWidth; // the line turns right back
    }
    const Vec2 direction = sum / length;
    const float cosine = glm::dot(direction, incoming);
    const float reach = cosine > 0 ? halfWidth / cosine : halfWidth * kMitreLimit;
    return direction * std::min(reach, halfWidth * kMitreLimit);
}

} // namespace

std::vector<Vec2> LinePrimitive::placedPoints() const {
    if (!RelativeSize) {
        return Points;
    }
    const Rect r = rect();
    std::vector<Vec2> placed;
    placed.reserve(Points.size());
    for (const Vec2& p : Points) {
        // Fraction (0.5, 0.5) of a 200 by 100 rectangle with its corner at (-100, -50) lands on
        // (0, 0).
        placed.push_back(r.min() + p * r.size());
    }
    return placed;
}

void LinePrimitive::onPopulateMesh(MeshData& mesh) {
    std::vector<Vec2> points = placedPoints();
    // Done before the subdivision so that the closing segment is cut up like the others.
    if (LineLoop && points.size() > 2) {
        points.push_back(points.front());
    }
    points = increaseResolution(points);
    const std::size_t n = points.size();
    if (n < 2) {
        return;
    }
    // Exact comparison works because subdivision passes the original points through unchanged. A
    // triangle plus its closing point is the smallest loop, hence more than 3.
    const bool closed = LineLoop && n > 3 && points.front() == points.back();
    // Read after increaseResolution, whose hook may let a subclass change the thickness.
    const float halfWidth = LineThickness * 0.5f;
    std::vector<Vec2> offsets(n);
    for (std::size_t i = 0; i < n; ++i) {
        const bool first = i == 0;
        const bool last = i + 1 == n;
        Vec2 incoming = first ? Vec2{0, 0} : normalOf(points[i - 1], points[i]);
        Vec2 outgoing = last ? Vec2{0, 0} : normalOf(points[i], points[i + 1]);
        // The first and last points of a loop coincide, so both get the normals of the last and
        // first segments and the seam is mitred like any other corner.
        if (closed && (first || last)) {
            incoming = normalOf(points[n - 2], points[n - 1]);
            outgoing = normalOf(points[0], points[1]);
        }
        // An open end has one segment; using its normal twice makes the mitre a plain square end.
        if (first && !closed) {
            incoming = outgoing;
        }
        if (last && !closed) {
            outgoing = incoming;
        }
        offsets[i] = mitre(incoming, outgoing, halfWidth);
    }

    float total = 0;
    for (std::size_t i = 1; i < n; ++i) {
        total += glm::distance(points[i - 1], points[i]);
    }
    const UVRect uv = outerUV();
    // Segments of length 30 and 70 put u at 0, 0.3 and 1 of the sprite's width. A line of zero
    // length stays at the left edge.
    auto u = [&](float along) { return uv.x + (uv.z - uv.x) * (total > 0 ? along / total : 0); };
    float along = 0;
    for (std::size_t i = 1; i < n; ++i) {
        const float next = along + glm::distance(points[i - 1], points[i]);
        const Vec2 a = points[i - 1];
        const Vec2 b = points[i];
        addQuad(mesh,
                makeQuad({a - offsets[i - 1], a + offsets[i - 1], b + offsets[i], b - offsets[i]},
                         {Vec2{u(along), uv.y}, Vec2{u(along), uv.w}, Vec2{u(next), uv.w},
                          Vec2{u(next), uv.y}}));
        along = next;
    }
}

} // namespace platform
