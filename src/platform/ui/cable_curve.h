#pragma once

#include "platform/core/types.h"

#include <vector>

namespace platform {

// A cable hanging between two points under its own weight: a catenary whose length is the
// straight distance plus `slack`. Without slack, or with the ends straight above one another,
// the cable is a straight line.
class CableCurve {
public:
    CableCurve(Vec2 start, Vec2 end) : start_(start), end_(end) {}

    float slack = 0.5f;
    // Segments of the sampled cable; `steps` + 1 points from start to end.
    int steps = 20;

    std::vector<Vec2> points() const;

private:
    std::vector<Vec2> straight(int segments) const;

    Vec2 start_;
    Vec2 end_;
};

} // namespace platform
