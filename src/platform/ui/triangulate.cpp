/*
 * Fills a polygon by keeping a ring of indices into the outline and cutting one corner off it at a
 * time. The ring is first put in counter-clockwise order with the help of `signedArea`, because
 * both the convexity test and `insideTriangle` read a positive cross product as a left turn. Only
 * the ring shrinks; the outline is never changed.
 */
#include "platform/ui/triangulate.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace platform {
namespace {

// Twice the signed area of triangle o, a, b, positive when b lies left of the line from o to a:
// (0,0), (1,0), (0,1) gives 1.
float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Counter-clockwise triangle; points on an edge count as inside, so no sliver is cut.
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

} // namespace

float signedArea(const std::vector<Vec2>& p) {
    float area = 0;
    // `j` trails `i` and starts at the last point, which adds the closing side. On an empty
    // outline `size() - 1` wraps, but the body is not entered.
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        area += p[j].x * p[i].y - p[i].x * p[j].y;
    }
    return area * 0.5f;
}

std::vector<std::uint32_t> triangulatePolygon(const std::vector<Vec2>& outline) {
    std::vector<std::uint32_t> triangles;
    if (outline.size() < 3) {
        return triangles;
    }
    std::vector<std::uint32_t> ring(outline.size());
    std::iota(ring.begin(), ring.end(), 0u);
    // Reversing the ring rather than the points keeps the returned indices valid for the caller's
    // own order.
    if (signedArea(outline) < 0) {
        std::reverse(ring.begin(), ring.end());
    }
    // The tolerance grows with the polygon, as cross products do: an area of 1,000,000 gives 0.1,
    // and an area below 1 keeps 1e-7.
    const float epsilon = 1e-7f * std::max(1.0f, std::abs(signedArea(outline)));
    std::size_t guard = 0;
    while (ring.size() > 3 && guard++ < outline.size() * outline.size()) {
        bool clipped = false;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const std::size_t prev = (i + ring.size() - 1) % ring.size();
            const std::size_t next = (i + 1) % ring.size();
            const Vec2 a = outline[ring[prev]];
            const Vec2 b = outline[ring[i]];
            const Vec2 c = outline[ring[next]];
            const float turn = cross(a, b, c);
            if (std::abs(turn) <= epsilon) {
                // Collinear or repeated: drop the middle point, it adds no area.
                ring.erase(ring.begin() + static_cast<long>(i));
                clipped = true;
                // The erase makes `prev`, `i` and `next` stale, so the scan starts again on the
                // smaller ring.
                break;
            }
            if (turn < 0) {
                continue; // a reflex corner is no ear
            }
            bool blocked = false;
            for (std::size_t k = 0; k < ring.size() && !blocked; ++k) {
                if (k == prev || k == i || k == next) {
                    continue;
                }
                const Vec2 p = outline[ring[k]];
                // Corners are compared by value as well as by index: a repeated point at another
                // index lies on the triangle's edge, counts as inside and would block a good ear.
                blocked = p != a && p != b && p != c && insideTriangle(p, a, b, c);
            }
            if (!blocked) {
                triangles.insert(triangles.end(), {ring[prev], ring[i], ring[next]});
                ring.erase(ring.begin() + static_cast<long>(i));
                clipped = true;
                break;
            }
        }
        if (!clipped) {
            break; // not a simple polygon: fill what has been found
        }
    }
    if (ring.size() == 3 &&
        std::abs(cross(outline[ring[0]], outline[ring[1]], outline[ring[2]])) > epsilon) {
        triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
    }
    return triangles;
}

} // namespace platform
