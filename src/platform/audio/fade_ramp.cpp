/*
 * Scales 16-bit frames by a falling gain, carrying the position from one call to the next.
 */
#include "platform/audio/fade_ramp.h"

#include <algorithm>
#include <cmath>

namespace platform {

void FadeRamp::process(std::int16_t* samples, int frames, int channels) {
    int position = position_.load(std::memory_order_relaxed);
    for (int frame = 0; frame < frames; ++frame) {
        // With length_ 4 the frames get 1, 0.75, 0.5, 0.25, then 0 from there on.
        const float gain =
            static_cast<float>(std::max(0, length_ - position)) / static_cast<float>(length_);
        std::int16_t* first = samples + static_cast<std::ptrdiff_t>(frame) * channels;
        for (int c = 0; c < channels; ++c) {
            first[c] = static_cast<std::int16_t>(std::lround(static_cast<float>(first[c]) * gain));
        }
        position = std::min(position + 1, length_);
    }
    // Pairs with the acquire load in done.
    position_.store(position, std::memory_order_release);
}

} // namespace platform
