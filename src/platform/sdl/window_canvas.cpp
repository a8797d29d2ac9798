#include "platform/sdl/window_canvas.h"

#include "platform/core/log.h"

namespace platform {
namespace {

// Pixels our canvas can take as they are: four bytes each, blue first in memory, the top byte
// alpha or unused (a screen shows no alpha).
bool sharesCanvasLayout(const SDL_PixelFormat& format) {
    return format.format == SDL_PIXELFORMAT_ARGB8888 || format.format == SDL_PIXELFORMAT_RGB888;
}

} // namespace

WindowCanvas::WindowCanvas(SDL_Window* window) : window_(window) {
    open();
}

void WindowCanvas::open() {
    canvas_.reset();
    // Otherwise SDL may give the window's pixels a texture of its accelerated renderer, the very
    // OpenGL the canvas stands in for.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    screen_ = SDL_GetWindowSurface(window_);
    if (!screen_) {
        Log::error(std::string("The window has no pixels to draw into: ") + SDL_GetError());
        return;
    }
    copied_ = !sharesCanvasLayout(*screen_->format);
    SurfacePtr pixels(copied_ ? SDL_CreateRGBSurfaceWithFormat(0, screen_->w, screen_->h, 32,
                                                               SDL_PIXELFORMAT_ARGB8888)
                              : SDL_CreateRGBSurfaceWithFormatFrom(screen_->pixels, screen_->w,
                                                                   screen_->h, 32, screen_->pitch,
                                                                   SDL_PIXELFORMAT_ARGB8888));
    canvas_ = std::make_unique<SoftwareCanvas>(std::move(pixels));
    if (copied_ && canvas_->valid()) {
        SDL_SetSurfaceBlendMode(canvas_->surface(), SDL_BLENDMODE_NONE);
    }
}

Vec2 WindowCanvas::pixelSize() const {
    return valid()
               ? Vec2{static_cast<float>(canvas_->width()), static_cast<float>(canvas_->height())}
               : Vec2{0, 0};
}

void WindowCanvas::resized() {
    // The window's old pixels are gone with its old size; the pictures are loaded again as the
    // next frame draws them.
    open();
}

void WindowCanvas::show() {
    if (!valid()) {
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
