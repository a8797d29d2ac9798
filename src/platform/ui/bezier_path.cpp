/*
 * Turns a chain of cubic curves into the points of a polyline. Neighbouring curves share an end
 * point, so curve i starts at points_[3 * i]. basic() and improved() step t evenly, while quick()
 * halves a curve until its pieces are flat enough.
 */
#include "platform/ui/bezier_path.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// An S-shaped curve can have its middle on the chord and look flat at once, so two levels of
// halving are forced. The upper limit caps a curve at 4096 pieces.
constexpr int kMinQuickDepth = 2;
constexpr int kMaxQuickDepth = 12;

float distanceToLine(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 d = b - a;
    const float length = glm::length(d);
    // Ends that coincide give no direction to measure from, so the distance to the point is used.
    if (length < 1e-6f) {
        return glm::distance(p, a);
    }
    return std::abs(d.x * (p.y - a.y) - d.y * (p.x - a.x)) / length;
}

} // namespace

Vec2 cubicBezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec2 BezierPath::pointOn(int curve, float t) const {
    const std::size_t i = static_cast<std::size_t>(curve) * 3;
    return cubicBezier(points_[i], points_[i + 1], points_[i + 2], points_[i + 3], t);
}

std::vector<Vec2> BezierPath::drawingPoints(BezierSampling sampling) const {
    if (curveCount() == 0) {
        return {};
    }
    switch (sampling) {
    case BezierSampling::Basic:
        return basic();
    case BezierSampling::Improved:
        return improved();
    case BezierSampling::Quick:
        return quick();
    }
    return {};
}

std::vector<Vec2> BezierPath::basic() const {
    // At least one segment, which also avoids dividing by zero.
    const int n = std::max(1, SegmentsPerCurve);
    std::vector<Vec2> out{pointOn(0, 0)};
    for (int curve = 0; curve < curveCount(); ++curve) {
        // Starts at 1 because t = 0 is the previous curve's end: 3 curves of 10 segments give 31
        // points.
        for (int j = 1; j <= n; ++j) {
            out.push_back(pointOn(curve, static_cast<float>(j) / static_cast<float>(n)));
        }
    }
    return out;
}

std::vector<Vec2> BezierPath::improved() const {
    const int n = std::max(1, SegmentsPerCurve);
    std::vector<Vec2> out;
    // Trailing points that do not complete a curve are ignored.
    for (std::size_t i = 0; i + 3 < points_.size(); i += 3) {
        const Vec2 p0 = points_[i];
        if (i == 0) {
            out.push_back(p0);
        }
        for (int j = 1; j <= n; ++j) {
            const float t = static_cast<float>(j) / static_cast<float>(n);
            out.push_back(cubicBezier(p0, points_[i + 1], points_[i + 2], points_[i + 3], t));
        }
    }
    return out;
}

std::vector<Vec2> BezierPath::quick() const {
    std::vector<Vec2> out{pointOn(0, 0)};
    for (int curve = 0; curve < curveCount(); ++curve) {
        subdivide(curve, 0, 1, 0, out);
        // subdivide() adds interior points only, so the end is added here.
        out.push_back(pointOn(curve, 1));
    }
    return out;
}

void BezierPath::subdivide(int curve, float t0, float t1, int depth, std::vector<Vec2>& out) const {
    const float tm = (t0 + t1) * 0.5f;
    const Vec2 mid = pointOn(curve, tm);
    const bool flat = distanceToLine(mid, pointOn(curve, t0), pointOn(curve, t1)) <= flatness;
    if (depth >= kMaxQuickDepth || (depth >= kMinQuickDepth && flat)) {
        return;
    }
    // Left half, middle, right half: this order keeps the points in rising t.
    subdivide(curve, t0, tm, depth + 1, out);
    out.push_back(mid);
    subdivide(curve, tm, t1, depth + 1, out);
}

} // namespace platform
