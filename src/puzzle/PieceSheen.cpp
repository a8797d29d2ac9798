#include "puzzle/PieceSheen.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

using platform::Color;
using platform::UIVertex;
using platform::Vec2;

namespace {

// The light falls from the upper left of the screen (y up).
const Vec2 kTowardsLight = glm::normalize(Vec2(-1, 1));
// The glow: this white at the lit corner, gone at this fraction of the way across the piece.
constexpr float kGlowAlpha = 0.45f;
constexpr float kGlowReach = 0.6f;
// The rim: this dark where a side faces straight away from the light, fading inwards over this
// fraction of the piece's smaller side (never more than this share of its inner radius).
constexpr float kRimAlpha = 0.22f;
constexpr float kRimWidth = 0.12f;
constexpr float kRimShareOfInradius = 0.45f;

Vec2 rotated(Vec2 v, float degrees) {
    const float a = degrees * 3.14159265f / 180.0f;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

Vec2 centroidOf(const std::vector<Vec2>& points) {
    Vec2 sum{0, 0};
    for (Vec2 p : points) {
        sum += p;
    }
    return sum / static_cast<float>(points.size());
}

// The unit normal of the side from a to b, pointing away from `inside`.
Vec2 outwardNormal(Vec2 a, Vec2 b, Vec2 inside) {
    Vec2 normal = glm::normalize(Vec2(b.y - a.y, a.x - b.x));
    return glm::dot(normal, (a + b) * 0.5f - inside) < 0 ? -normal : normal;
}

// Where the two sides meeting at a corner cross once each is moved `depth` inwards.
Vec2 insetCorner(Vec2 corner, Vec2 normalBefore, Vec2 normalAfter, float depth) {
    const float det = normalBefore.x * normalAfter.y - normalBefore.y * normalAfter.x;
    if (std::abs(det) < 1e-4f) { // the sides run on in one line
        return corner - normalAfter * depth;
    }
    const float hBefore = glm::dot(normalBefore, corner) - depth;
    const float hAfter = glm::dot(normalAfter, corner) - depth;
    return {(hBefore * normalAfter.y - hAfter * normalBefore.y) / det,
            (normalBefore.x * hAfter - normalAfter.x * hBefore) / det};
}

Color white(float alpha) {
    return {1, 1, 1, alpha};
}

Color black(float alpha) {
    return {0, 0, 0, alpha};
}

} // namespace

void PieceSheen::shade(const std::vector<Vec2>& outline, float turn) {
    vertices_.clear();
    indices_.clear();
    if (outline.size() >= 3) {
        const Vec2 towardsLight = rotated(kTowardsLight, -turn);
        addGlow(outline, towardsLight);
        addRim(outline, towardsLight);
    }
    setVerticesDirty();
}

// The outline cut where the glow ends, each corner as bright as its distance from the lit edge
// allows: a straight-edged fade that the renderer's colour blending draws exactly.
void PieceSheen::addGlow(const std::vector<Vec2>& outline, Vec2 towardsLight) {
    float nearest = glm::dot(outline.front(), towardsLight);
    float farthest = nearest;
    for (Vec2 p : outline) {
        nearest = std::max(nearest, glm::dot(p, towardsLight));
        farthest = std::min(farthest, glm::dot(p, towardsLight));
    }
    const float depth = nearest - farthest;
    if (depth <= 0) {
        return;
    }
    // How far into the glow a point is: 0 at the lit edge, 1 where it has faded out.
    const auto fade = [&](Vec2 p) {
        return (nearest - glm::dot(p, towardsLight)) / (depth * kGlowReach);
    };
    std::vector<Vec2> lit;
    for (std::size_t k = 0; k < outline.size(); ++k) {
        const Vec2 a = outline[k];
        const Vec2 b = outline[(k + 1) % outline.size()];
        const float fa = fade(a);
        const float fb = fade(b);
        if (fa <= 1) {
            lit.push_back(a);
        }
        if ((fa < 1) != (fb < 1)) {
            lit.push_back(a + (b - a) * ((1 - fa) / (fb - fa)));
        }
    }
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (Vec2 p : lit) {
        vertices_.push_back({p, white(kGlowAlpha * std::clamp(1 - fade(p), 0.0f, 1.0f)), {0, 0}});
    }
    for (std::uint32_t k = 1; k + 1 < lit.size(); ++k) { // a convex piece cut once stays convex
        indices_.insert(indices_.end(), {base, base + k, base + k + 1});
    }
}

// One band per side, from the outline to the outline moved inwards, dark at its outer edge as
// far as the side faces away from the light, clear at its inner edge. Neighbouring bands meet
// on the corners' bisectors, so a circle's many sides shade as one smooth ring.
void PieceSheen::addRim(const std::vector<Vec2>& outline, Vec2 towardsLight) {
    const std::size_t count = outline.size();
    const Vec2 middle = centroidOf(outline);
    std::vector<Vec2> normals(count);
    float inradius = INFINITY;
    Vec2 low = outline.front();
    Vec2 high = low;
    for (std::size_t k = 0; k < count; ++k) {
        normals[k] = outwardNormal(outline[k], outline[(k + 1) % count], middle);
        inradius = std::min(inradius, glm::dot(normals[k], outline[k] - middle));
        low = glm::min(low, outline[k]);
        high = glm::max(high, outline[k]);
    }
    const float smallerSide = std::min(high.x - low.x, high.y - low.y);
    const float width = std::min(kRimWidth * smallerSide, kRimShareOfInradius * inradius);
    if (width <= 0) {
        return;
    }
    std::vector<Vec2> inner(count);
    for (std::size_t k = 0; k < count; ++k) {
        inner[k] = insetCorner(outline[k], normals[(k + count - 1) % count], normals[k], width);
    }
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t next = (k + 1) % count;
        const float shade =
            std::clamp(0.5f - 0.5f * glm::dot(normals[k], towardsLight), 0.0f, 1.0f);
        const auto base = static_cast<std::uint32_t>(vertices_.size());
        vertices_.push_back({outline[k], black(kRimAlpha * shade), {0, 0}});
        vertices_.push_back({outline[next], black(kRimAlpha * shade), {0, 0}});
        vertices_.push_back({inner[next], black(0), {0, 0}});
        vertices_.push_back({inner[k], black(0), {0, 0}});
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
    }
}

void PieceSheen::populateMesh(platform::MeshData& mesh) const {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (UIVertex vertex : vertices_) {
        vertex.color = vertex.color * color;
        mesh.vertices.push_back(vertex);
    }
    for (std::uint32_t index : indices_) {
        mesh.indices.push_back(base + index);
    }
}
