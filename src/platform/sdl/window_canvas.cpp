#include "platform/sdl/window_canvas.h"

#include "platform/core/log.h"

#include <algorithm>

namespace platform {
namespace {

// Pixels our canvas can take as they are: four bytes each, blue first in memory, the top byte
// alpha or unused (a screen shows no alpha).
bool sharesCanvasLayout(const SDL_PixelFormat& format) {
    return format.format == SDL_PIXELFORMAT_ARGB8888 || format.format == SDL_PIXELFORMAT_RGB888;
}

} // namespace

WindowCanvas::WindowCanvas(SDL_Window* window) : window_(window) {
    // X11 shows a window's own pixels, where SDL would otherwise put them in a texture of its
    // accelerated renderer: the very OpenGL the canvas stands in for. Elsewhere SDL's choice
    // stands; some systems give a window's pixels through a renderer alone.
    if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    open();
}

void WindowCanvas::open() {
    const bool hadScreen = screen_ != nullptr;
    screen_ = SDL_GetWindowSurface(window_);
    int w = 0;
    int h = 0;
    if (screen_) {
        w = screen_->w;
        h = screen_->h;
    } else {
        if (hadScreen || !canvas_) {
            Log::warning(std::string("The window has no pixels to draw into: ") + SDL_GetError());
        }
        SDL_GetWindowSizeInPixels(window_, &w, &h);
    }
    // Without the window's pixels the canvas draws on a picture of its own, shown once they
    // are back.
    copied_ = !screen_ || !sharesCanvasLayout(*screen_->format);
    SurfacePtr pixels(copied_ ? SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1),
                                                               32, SDL_PIXELFORMAT_ARGB8888)
                              : SDL_CreateRGBSurfaceWithFormatFrom(screen_->pixels, w, h, 32,
                                                                   screen_->pitch,
                                                                   SDL_PIXELFORMAT_ARGB8888));
    if (canvas_) {
        canvas_->retarget(std::move(pixels));
    } else {
        canvas_ = std::make_unique<SoftwareCanvas>(std::move(pixels));
    }
    if (copied_ && canvas_->valid()) {
        SDL_SetSurfaceBlendMode(canvas_->surface(), SDL_BLENDMODE_NONE);
    }
}

Vec2 WindowCanvas::pixelSize() const {
    return {static_cast<float>(canvas_->width()), static_cast<float>(canvas_->height())};
}

void WindowCanvas::resized() {
    // The window's old pixels are gone with its old size; the canvas draws into the new ones
    // with the pictures it has, so a drag-resize does not decode them all again each step.
    open();
}

void WindowCanvas::show() {
    if (!valid()) {
        // Asked again for the next frame, which the canvas draws whole.
        open();
        return;
    }
    canvas_->clear(Color::black());
    canvas_->renderer().submit();
    if (copied_) {
        SDL_BlitSurface(canvas_->surface(), nullptr, screen_, nullptr);
    }
    if (SDL_UpdateWindowSurface(window_) != 0) {
        // The window changed size before its resize came in: a frame on its new pixels follows.
        open();
    }
}

} // namespace platform
