#pragma once

#include <cstdint>

namespace platform {

// The last stage of the mix. The mixer sums its channels with headroom, so the sum itself cannot
// saturate; this brings the level back up and turns down, at once, any peak that would pass the
// ceiling, then recovers smoothly. The output therefore never clips.
class MasterLimiter {
public:
    // `makeup` undoes the mixer's headroom; `ceiling` is a fraction of full scale.
    MasterLimiter(float makeup, float ceiling, float releaseSeconds, int sampleRate);

    // Interleaved 16-bit frames, in place.
    void process(std::int16_t* samples, int frames, int channels);

    // The gain reduction now applied: 1 when nothing is being held down.
    float reduction() const { return reduction_; }

private:
    float makeup_;
    float ceiling_;
    float recovery_; // the share of the remaining reduction given back each frame
    float reduction_ = 1;
};

} // namespace platform
