#pragma once

#include <atomic>
#include <cstdint>

namespace platform {

// The last milliseconds of a stopped sound: the gain falls in a straight line from full to
// nothing over a fixed number of frames, sample by sample, and stays at nothing, so the sound
// ends without a tick. The mixer runs it on its own thread; the game asks `done` each frame.
class FadeRamp {
public:
    explicit FadeRamp(int frames) : length_(frames > 0 ? frames : 1) {}

    // Back to full gain. Only while the mixer is not running this ramp.
    void restart() { position_.store(0, std::memory_order_relaxed); }
    // Interleaved 16-bit frames, in place.
    void process(std::int16_t* samples, int frames, int channels);
    bool done() const { return position_.load(std::memory_order_acquire) >= length_; }

private:
    int length_;
    std::atomic<int> position_{0};
};

} // namespace platform
