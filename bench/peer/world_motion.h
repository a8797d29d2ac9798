#pragma once

#include <cmath>

// Where everything of the busy world is at time t, in screen pixels from the top-left. The peer
// program in main.lua computes the same.
namespace worldpeer {

constexpr int kLayers = 5;
constexpr int kFigures = 50;
constexpr int kDrops = 300;

struct Point {
    float x;
    float y;
};

inline Point figureAt(int i, double t) {
    const double speed = 40 + (i % 7) * 15;
    const double x = std::fmod(i * 97.0 + speed * t, 1344.0) - 32;
    return {static_cast<float>(x), static_cast<float>(560 + (i % 5) * 40)};
}

inline int frameAt(int i, double t) {
    return static_cast<int>(t * 8 + i) % 4;
}

inline Point dropAt(int i, double t) {
    const double y = std::fmod(i * 53.0 + 700 * t, 816.0) - 8;
    return {static_cast<float>(std::fmod(i * 131.0, 1280.0)), static_cast<float>(y)};
}

} // namespace worldpeer
