#pragma once

#include "platform/render/software_canvas.h"
#include "platform/sdl/window_target.h"

#include <SDL.h>
#include <memory>

namespace platform {

// A window drawn by our span rasteriser on the CPU and shown with SDL_UpdateWindowSurface: where
// the only OpenGL is a software one, this is both faster and a fraction of its memory (no GL
// driver, no shader compiler). The canvas draws straight into the window's pixels when they are
// laid out as its own, into a picture of its own copied over them otherwise.
class WindowCanvas final : public WindowTarget {
public:
    explicit WindowCanvas(SDL_Window* window);

    // False when the window has no pixels to draw into.
    bool valid() const { return screen_ && canvas_->valid(); }
    Renderer& renderer() override { return canvas_->renderer(); }
    Vec2 pixelSize() const override;
    void resized() override;
    void show() override;

private:
    void open();

    SDL_Window* window_;
    // Owned by the window; a new one after each resize; none while SDL gives none.
    SDL_Surface* screen_ = nullptr;
    std::unique_ptr<SoftwareCanvas> canvas_;
    // The canvas is a picture of its own, copied over the window's pixels when shown.
    bool copied_ = false;
};

} // namespace platform
