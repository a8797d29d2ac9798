/*
 * Defines the value types for positions, rotations, colours and rectangles, with vectors and
 * quaternions taken straight from GLM.
 */
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

// A default colour is opaque white, so multiplying another colour by it changes nothing.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    friend bool operator==(const Color&, const Color&) = default;
};

Color lerp(const Color& a, const Color& b, float t);
Color operator*(const Color& a, const Color& b);

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // All four edges count as inside, so a point on the border between two touching rectangles is
    // in both.
    bool contains(Vec2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

// Euler angles in degrees, applied Z, then X, then Y, as authored rotations expect.
Quat quatFromEuler(const Vec3& degrees);
// The angles may differ from those authored yet give the same rotation: an X of 100 comes back as
// 80, with Y and Z turned by 180.
Vec3 eulerFromQuat(const Quat& q);

} // namespace platform
