/*
 * Applies a fixed makeup gain to the mix and lowers it, frame by frame, when the loudest channel
 * would pass the ceiling. reduction_ carries over between process() calls, so consecutive blocks
 * of a stream belong to the same limiter.
 */
#include "platform/audio/master_limiter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {
namespace {

constexpr float kFullScale = 32767.0f;

} // namespace

// After releaseSeconds without a new peak, about 37% (1/e) of the reduction is left.
MasterLimiter::MasterLimiter(float makeup, float ceiling, float releaseSeconds, int sampleRate)
    : makeup_(makeup), ceiling_(ceiling),
      recovery_(1.0f - std::exp(-1.0f / (releaseSeconds * static_cast<float>(sampleRate)))) {}

void MasterLimiter::process(std::int16_t* samples, int frames, int channels) {
    for (int frame = 0; frame < frames; ++frame) {
        std::int16_t* first = samples + static_cast<std::ptrdiff_t>(frame) * channels;
        int peak = 0;
        for (int c = 0; c < channels; ++c) {
            peak = std::max(peak, std::abs(static_cast<int>(first[c])));
        }
        const float level = static_cast<float>(peak) * makeup_ / kFullScale;
        // With makeup 2, ceiling 0.9 and a full-scale peak, level is 2 and allowed 0.45, giving a
        // gain of 0.9.
        const float allowed = level > ceiling_ ? ceiling_ / level : 1.0f;
        reduction_ = allowed < reduction_ ? allowed : reduction_ + (1.0f - reduction_) * recovery_;
        // A recovery step may climb past what this frame allows, so it is capped again.
        reduction_ = std::min(reduction_, allowed);
        const float gain = makeup_ * reduction_;
        for (int c = 0; c < channels; ++c) {
            first[c] = static_cast<std::int16_t>(std::lround(static_cast<float>(first[c]) * gain));
        }
    }
}

} // namespace platform
