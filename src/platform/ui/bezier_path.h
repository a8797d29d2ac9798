#pragma once

#include "platform/core/types.h"

#include <vector>

namespace platform {

// How a Bézier path is turned into a polyline.
enum class BezierSampling {
    // Each curve at t = j / n for j = 1..n (n samples per curve), after the first curve's start.
    Basic,
    // The same points, walking the control points four at a time with a stride of three.
    Improved,
    // Each curve cut in halves until it is flat enough; no curve repeats the previous one's end.
    Quick,
};

// A chain of cubic Bézier curves: curve k runs from control point 3k to 3k + 3, so consecutive
// curves share an end point. (count - 1) / 3 curves; extra control points are ignored.
class BezierPath {
public:
    int SegmentsPerCurve = 10;
    // Quick sampling stops cutting where the curve strays less than this from its chord.
    float flatness = 0.5f;

    void setControlPoints(std::vector<Vec2> points) { points_ = std::move(points); }
    int curveCount() const {
        return points_.size() < 4 ? 0 : static_cast<int>(points_.size() - 1) / 3;
    }

    // The point of curve `curve` at parameter t in 0..1.
    Vec2 pointOn(int curve, float t) const;
    std::vector<Vec2> drawingPoints(BezierSampling sampling) const;

private:
    std::vector<Vec2> basic() const;
    std::vector<Vec2> improved() const;
    std::vector<Vec2> quick() const;
    void subdivide(int curve, float t0, float t1, int depth, std::vector<Vec2>& out) const;

    std::vector<Vec2> points_;
};

// The cubic Bézier of four control points at t.
Vec2 cubicBezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);

} // namespace platform
