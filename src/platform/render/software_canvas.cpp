#include "platform/render/software_canvas.h"

#include "platform/core/log.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstring>

namespace platform {

SoftwareCanvas::SoftwareCanvas(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        Log::error(std::string("The off-screen picture cannot be made: ") + SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::error(std::string("The software renderer failed: ") + SDL_GetError());
        return;
    }
    drawer_ = std::make_unique<Renderer>(renderer_);
}

SoftwareCanvas::~SoftwareCanvas() {
    drawer_.reset();
    if (renderer_) {
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_) {
        SDL_FreeSurface(surface_);
    }
}

void SoftwareCanvas::render(const std::vector<Node*>& roots, Color background) {
    if (!valid()) {
        return;
    }
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, byte(background.r), byte(background.g), byte(background.b),
                           byte(background.a));
    SDL_RenderClear(renderer_);
    drawer_->draw(roots);
    SDL_RenderPresent(renderer_);
}

bool SoftwareCanvas::savePNG(const std::string& path) const {
    if (!surface_ || IMG_SavePNG(surface_, path.c_str()) != 0) {
        Log::error("The picture " + path + " cannot be written: " + IMG_GetError());
        return false;
    }
    return true;
}

SDL_Color SoftwareCanvas::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return {0, 0, 0, 0};
    }
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * 4, 4);
    SDL_Color c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

} // namespace platform
