/*
 * Shows a window by having a Renderer submit its drawing to an SDL renderer, which is destroyed
 * along with the target.
 */
#include "platform/sdl/accelerated_target.h"

namespace platform {

AcceleratedTarget::AcceleratedTarget(SDL_Renderer* renderer)
    : renderer_(renderer), drawer_(std::make_unique<Renderer>(renderer)) {
    // Presenting does not wait for the display, since SdlBackend::nextFrameDelta already sleeps
    // out the rest of each frame.
    SDL_RenderSetVSync(renderer_, 0);
}

AcceleratedTarget::~AcceleratedTarget() {
    // The renderer's textures go before the renderer that made them.
    drawer_.reset();
    SDL_DestroyRenderer(renderer_);
}

Vec2 AcceleratedTarget::pixelSize() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void AcceleratedTarget::show() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    drawer_->submit();
    SDL_RenderPresent(renderer_);
}

} // namespace platform
