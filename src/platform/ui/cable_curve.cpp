/*
 * Samples a hanging cable by fitting y = a * cosh((x - x0) / a) + c through both ends at a given
 * length. The length and the height difference give one equation, solved numerically, and a, x0
 * and c then follow in that order. Without slack or horizontal span, evenly spaced points on the
 * chord are returned instead.
 */
#include "platform/ui/cable_curve.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Solves sinh(x) / x = ratio (ratio > 1) for x > 0 with Newton's method.
double solveSinhRatio(double ratio) {
    double x = std::sqrt(6 * (ratio - 1)); // the series' first terms: a good start for small sag
    if (ratio > 3) {
        // For large x, sinh(x) is near e^x / 2, so x is near ln(2 * ratio) + ln(x); ratio 10
        // starts at about 4.09.
        x = std::log(2 * ratio) + std::log(std::log(2 * ratio));
    }
    for (int i = 0; i < 50; ++i) {
        const double f = std::sinh(x) / x - ratio;
        const double df = (x * std::cosh(x) - std::sinh(x)) / (x * x);
        const double next = x - f / df;
        if (!std::isfinite(next) || next <= 0) {
            break;
        }
        if (std::abs(next - x) < 1e-12) {
            return next;
        }
        x = next;
    }
    return x;
}

} // namespace

std::vector<Vec2> CableCurve::straight(int segments) const {
    std::vector<Vec2> out;
    for (int i = 0; i <= segments; ++i) {
        out.push_back(start_ + (end_ - start_) * (static_cast<float>(i) / segments));
    }
    return out;
}

std::vector<Vec2> CableCurve::points() const {
    const int segments = std::max(1, steps);
    const double span = std::abs(double(end_.x) - start_.x);
    const double rise = double(end_.y) - start_.y;
    const double length = std::hypot(span, rise) + std::max(0.0f, slack);
    // A vertical cable is no function of x, and span is a divisor below.
    if (slack <= 0 || span < 1e-6) {
        return straight(segments);
    }
    // Work left to right, then hand the points back from start to end.
    const bool reversed = end_.x < start_.x;
    const Vec2 left = reversed ? end_ : start_;
    const Vec2 right = reversed ? start_ : end_;
    const double v = double(right.y) - left.y;
    // The solved number is span / (2 * a). Span 6, rise 8 and slack 1 give length 11 and ratio
    // sqrt(121 - 64) / 6, about 1.26.
    const double a = span / (2 * solveSinhRatio(std::sqrt(length * length - v * v) / span));
    const double x0 = (double(left.x) + right.x) / 2 - a * std::atanh(v / length);
    const double c = left.y - a * std::cosh((left.x - x0) / a);
    std::vector<Vec2> out;
    for (int i = 0; i <= segments; ++i) {
        const double x = left.x + span * i / segments;
        out.push_back({static_cast<float>(x), static_cast<float>(a * std::cosh((x - x0) / a) + c)});
    }
    // Pins the ends to the exact inputs, which the cosh arithmetic may miss by rounding.
    out.front() = left;
    out.back() = right;
    if (reversed) {
        std::reverse(out.begin(), out.end());
    }
    return out;
}

} // namespace platform
