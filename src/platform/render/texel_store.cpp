#include "platform/render/texel_store.h"

#include "platform/core/log.h"

#include <string>
#include <utility>

namespace platform {

void TexelStore::keep(SDL_Texture* texture, SurfacePtr pixels) {
    if (pixels && pixels->format->format != SDL_PIXELFORMAT_ARGB8888) {
        pixels.reset(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    if (!pixels) {
        Log::warning(std::string("A picture cannot be kept for drawing: ") + SDL_GetError());
        return;
    }
    surfaces_[texture] = std::move(pixels);
}

const SDL_Surface* TexelStore::find(SDL_Texture* texture) const {
    const auto it = surfaces_.find(texture);
    return it == surfaces_.end() ? nullptr : it->second.get();
}

} // namespace platform
