#pragma once

#include "platform/backend/backend.h"
#include "platform/backend/input_queue.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_device.h"

#include <functional>

namespace platform {

// Runs the game without window or sound card, frame-exact at 25 frames per second.
class HeadlessBackend : public Backend {
public:
    static constexpr double kFrameDelta = 1.0 / 25.0;

    HeadlessBackend();

    double nextFrameDelta() override { return kFrameDelta; }
    bool pollEvents(InputQueue&) override { return true; }
    void present(Engine& engine) override;
    void beginQuit() override;

    AudioDevice& audio() override { return audio_; }
    Device& device() override { return device_; }
    InputQueue& input() override { return input_; }

    HeadlessAudio& headlessAudio() { return audio_; }
    const HeadlessAudio& headlessAudio() const { return audio_; }
    HeadlessDevice& headlessDevice() { return device_; }

    // Called at the end of every frame, where a renderer can draw the frame off screen.
    std::function<void(Engine&)> onPresent;
    // Called when the game starts to quit, where a window would be hidden.
    std::function<void()> onBeginQuit;

private:
    HeadlessAudio audio_;
    HeadlessDevice device_;
    InputQueue input_;
};

} // namespace platform
