/*
 * Turns a size and a corner radius into one outline around the origin by joining four quarter
 * arcs. The straight sides need no points of their own: each is the line from the end of one arc
 * to the start of the next.
 */
#include "scenes/Icons.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace icons {

using platform::Vec2;

namespace {

// About one segment every three units of arc keeps the corner round on a 2x screen.
constexpr float kUnitsPerSegment = 3;
// A floor for small corners, whose arc is too short to earn enough segments by length.
constexpr int kFewestSegments = 6;

// Both ends are included, so `steps` segments give `steps` + 1 points. `steps` must be above zero,
// as it is a divisor.
Outline arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    Outline points;
    for (int i = 0; i <= steps; ++i) {
        const float t = fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) /
                                          static_cast<float>(steps);
        const float radians = t * std::numbers::pi_v<float> / 180.0f;
        points.push_back(centre + Vec2(std::cos(radians), std::sin(radians)) * radius);
    }
    return points;
}

} // namespace

Outline roundedRect(Vec2 size, float radius) {
    const Vec2 h = size * 0.5f;
    // A radius beyond half the shorter side would make the arcs overlap: a 100 x 40 panel asked
    // for 30 gets 20.
    radius = std::min({radius, h.x, h.y});
    const float quarter = radius * std::numbers::pi_v<float> / 2;
    // A radius of 24 has a quarter arc of about 37.7 units and gets 12 segments; a radius of 10
    // would get 5 and is raised to 6.
    const int steps = std::max(kFewestSegments, static_cast<int>(quarter / kUnitsPerSegment));
    Outline points;
    const Vec2 corners[4] = {{h.x - radius, -h.y + radius},
                             {h.x - radius, h.y - radius},
                             {-h.x + radius, h.y - radius},
                             {-h.x + radius, -h.y + radius}};
    // The sweep starts at -90 degrees and turns by 90 for each corner, so the centres above must
    // stay in this order: the first is the corner with positive x and negative y, swept from -90
    // to 0.
    for (int i = 0; i < 4; ++i) {
        const Outline corner = arc(corners[i], radius, -90.0f + 90.0f * i, 90.0f * i, steps);
        points.insert(points.end(), corner.begin(), corner.end());
    }
    return points;
}

} // namespace icons
