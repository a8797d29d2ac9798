#pragma once

namespace platform {

class AudioDevice;
class Device;
class InputQueue;
class Engine;

// What the engine needs from the machine it runs on. The headless backend and the SDL backend
// implement it; everything above runs the same code on both.
class Backend {
public:
    virtual ~Backend() = default;

    // Seconds of real time the next frame covers (fixed 1/25 s headless, measured otherwise).
    virtual double nextFrameDelta() = 0;
    // Moves the machine's pending events into the input queue; returns false on a quit request.
    virtual bool pollEvents(InputQueue& queue) = 0;
    // Draws the frame and presents it.
    virtual void present(Engine& engine) = 0;
    // The game is quitting: what the player sees and hears goes now, before the slower
    // teardown that follows. Called once, when the quit is asked for.
    virtual void beginQuit() {}

    virtual AudioDevice& audio() = 0;
    virtual Device& device() = 0;
    virtual InputQueue& input() = 0;
};

} // namespace platform
