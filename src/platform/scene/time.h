#pragma once

namespace platform {

// The frame clock. Scaled time drives the game; unscaled time drives real-time tweens and sound.
struct FrameTime {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    float timeScale = 1;
    long frameCount = 0;
};

} // namespace platform
