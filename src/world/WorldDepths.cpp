#include "world/WorldDepths.h"

#include "platform/core/random.h"

#include <algorithm>
#include <cmath>

namespace {

// How far above the farthest line a figure may be let go and still land on it; past that the
// drop says nothing about depth.
constexpr float kLineReach = 60;

} // namespace

int WorldDepths::lineFor(float lift) const {
    if (lines.empty()) {
        return -1;
    }
    float highest = lines.front().lift;
    for (const GroundLine& line : lines) {
        highest = std::max(highest, line.lift);
    }
    if (lift > highest + kLineReach) {
        return platform::Random::instance().range(0, static_cast<int>(lines.size()));
    }
    int nearest = 0;
    for (int k = 1; k < static_cast<int>(lines.size()); ++k) {
        if (std::abs(lines[k].lift - lift) < std::abs(lines[nearest].lift - lift)) {
            nearest = k;
        }
    }
    return nearest;
}
