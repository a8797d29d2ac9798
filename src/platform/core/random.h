#pragma once

#include <array>
#include <cstdint>
#include <random>

namespace platform {

// The one random source of the game. Seeding it makes a whole run repeatable.
class Random {
public:
    static Random& instance();

    void seed(std::uint64_t value) { engine_.seed(value); }

    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive for an empty range.
    int range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float range(float minInclusive, float maxInclusive);
    float value() { return range(0.0f, 1.0f); }
    std::array<std::uint8_t, 16> guid();

private:
    std::mt19937_64 engine_{0x5eed};
};

} // namespace platform
