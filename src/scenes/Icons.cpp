#include "scenes/Icons.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace icons {

using platform::Vec2;

namespace {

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

// A bar of the given thickness from one point to another.
Outline bar(Vec2 from, Vec2 to, float thickness) {
    const Vec2 along = to - from;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    const Vec2 side = Vec2(-along.y, along.x) * (thickness * 0.5f / length);
    return {from + side, from - side, to - side, to + side};
}

Outline box(Vec2 centre, Vec2 size) {
    const Vec2 h = size * 0.5f;
    return {centre + Vec2(-h.x, -h.y), centre + Vec2(h.x, -h.y), centre + Vec2(h.x, h.y),
            centre + Vec2(-h.x, h.y)};
}

Outline moved(Outline outline, Vec2 by) {
    for (Vec2& p : outline) {
        p += by;
    }
    return outline;
}

} // namespace

Outline roundedRect(Vec2 size, float radius) {
    const Vec2 h = size * 0.5f;
    radius = std::min({radius, h.x, h.y});
    Outline points;
    const Vec2 corners[4] = {{h.x - radius, -h.y + radius},
                             {h.x - radius, h.y - radius},
                             {-h.x + radius, h.y - radius},
                             {-h.x + radius, -h.y + radius}};
    for (int i = 0; i < 4; ++i) {
        const Outline corner = arc(corners[i], radius, -90.0f + 90.0f * i, 90.0f * i, 6);
        points.insert(points.end(), corner.begin(), corner.end());
    }
    return points;
}

Outline circle(Vec2 centre, float radius, int steps) {
    Outline points = arc(centre, radius, 0, 360, steps);
    points.pop_back();
    return points;
}

Picture next(float s) {
    const float u = s / 2;
    return {{{-0.6f * u, 0.2f * u},
             {0.05f * u, 0.2f * u},
             {0.05f * u, 0.55f * u},
             {0.7f * u, 0},
             {0.05f * u, -0.55f * u},
             {0.05f * u, -0.2f * u},
             {-0.6f * u, -0.2f * u}}};
}

Picture back(float s) {
    Outline arrow;
    const Outline forward = next(s)[0];
    for (auto it = forward.rbegin(); it != forward.rend(); ++it) {
        arrow.push_back({-it->x, it->y});
    }
    return {arrow};
}

Picture cards(float s) {
    const float u = s / 2;
    Picture picture;
    for (float x : {-0.27f, 0.27f}) {
        for (float y : {-0.27f, 0.27f}) {
            picture.push_back(
                moved(roundedRect({0.42f * u, 0.42f * u}, 0.08f * u), {x * u, y * u}));
        }
    }
    return picture;
}

Picture hillAndSun(float s) {
    const float u = s / 2;
    Outline hill = arc({0, -0.75f * u}, 0.8f * u, 10, 170, 16);
    return {circle({0.3f * u, 0.35f * u}, 0.2f * u, 20), hill};
}

Picture padlock(float s) {
    const float u = s / 2;
    Outline shackle = arc({0, 0.1f * u}, 0.38f * u, 0, 180, 12);
    const Outline inner = arc({0, 0.1f * u}, 0.24f * u, 180, 0, 12);
    shackle.insert(shackle.end(), inner.begin(), inner.end());
    return {box({0, -0.25f * u}, {1.0f * u, 0.75f * u}), shackle};
}

Picture check(float s) {
    const float u = s / 2;
    return {{{-0.65f * u, 0.05f * u},
             {-0.45f * u, 0.25f * u},
             {-0.15f * u, -0.05f * u},
             {0.5f * u, 0.6f * u},
             {0.7f * u, 0.4f * u},
             {-0.15f * u, -0.45f * u}}};
}

Picture cross(float s) {
    const float u = s / 2;
    return {bar({-0.5f * u, -0.5f * u}, {0.5f * u, 0.5f * u}, 0.22f * u),
            bar({-0.5f * u, 0.5f * u}, {0.5f * u, -0.5f * u}, 0.22f * u)};
}

Picture grownUpAndChild(float s) {
    const float u = s / 2;
    return {circle({-0.35f * u, 0.55f * u}, 0.2f * u, 20),
            moved(roundedRect({0.5f * u, 0.95f * u}, 0.15f * u), {-0.35f * u, -0.25f * u}),
            circle({0.45f * u, 0.05f * u}, 0.14f * u, 16),
            box({0.45f * u, -0.45f * u}, {0.32f * u, 0.6f * u})};
}

Picture pointingHand(float s) {
    const float u = s / 2;
    return {moved(roundedRect({0.22f * u, 0.8f * u}, 0.1f * u), {-0.2f * u, 0.45f * u}),
            moved(roundedRect({0.8f * u, 0.7f * u}, 0.2f * u), {0.05f * u, -0.25f * u})};
}

} // namespace icons
