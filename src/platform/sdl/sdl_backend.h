#pragma once

#include "platform/backend/backend.h"
#include "platform/backend/input_queue.h"
#include "platform/core/types.h"
#include "platform/headless/headless_audio.h"
#include "platform/render/renderer.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/window_target.h"

#include <SDL.h>
#include <memory>

namespace platform {

// The real machine: a window (full screen at the desktop resolution unless windowed) drawn by
// SDL's accelerated renderer or, where that would draw on the CPU, by our own rasteriser; the
// sound card, the clock paced to the target frame rate with vsync off, and the app's lifecycle
// (window close, background, low memory).
class SdlBackend : public Backend {
public:
    struct Options {
        bool windowed = false;
        // Window size in points; none takes 1280x800 for a window.
        Vec2 size{0, 0};
        bool sound = true;
        WindowRenderer renderer = WindowRenderer::Automatic;
        SdlDevice::Overrides device;
    };

    // None, with the reason logged, when no window can be opened.
    static std::unique_ptr<SdlBackend> create(const Options& options);
    ~SdlBackend() override;

    double nextFrameDelta() override;
    bool pollEvents(InputQueue& queue) override;
    void present(Engine& engine) override;
    void beginQuit() override;

    AudioDevice& audio() override;
    Device& device() override { return device_; }
    InputQueue& input() override { return input_; }

    SDL_Window* window() const { return window_; }
    Renderer& renderer() { return target_->renderer(); }
    // Accelerated or Canvas, whichever the window draws through.
    WindowRenderer drawsThrough() const { return drawsThrough_; }
    // Frames drawn and shown so far; frames with nothing new are not.
    long presentedFrames() const { return presentedFrames_; }

private:
    explicit SdlBackend(const Options& options);
    bool open(const Options& options);
    bool openWindow(const Options& options);
    using Probed = std::optional<std::optional<AcceleratedRenderer>>;
    // Draws through SDL's accelerated renderer where it suits, through the canvas otherwise;
    // the probe's answer, when it gave one, saves trying a renderer that would not be used.
    bool openTarget(const Options& options, const Probed& probed);
    void readScreen();
    void enterBackground();
    void releaseMemory();

    SdlDevice device_;
    InputQueue input_;
    SdlInput translator_;
    std::unique_ptr<SdlAudio> sound_;
    // Keeps time for the voices when there is no sound device, so narration still waits.
    std::unique_ptr<HeadlessAudio> silentSound_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<WindowTarget> target_;
    WindowRenderer drawsThrough_ = WindowRenderer::Canvas;
    Uint64 lastFrame_ = 0;
    bool background_ = false;
    bool savedForBackground_ = false;
    long presentedFrames_ = 0;
};

} // namespace platform
