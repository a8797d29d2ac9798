#pragma once

#include "platform/render/surface_ptr.h"

#include <unordered_map>

namespace platform {

// The pixels behind the textures that the span rasteriser samples, as ARGB8888 surfaces kept by
// texture: the pictures and texts that the caches load, kept once they are decoded.
class TexelStore {
public:
    // Keeps the pixels of the texture, converted when they come in another format.
    void keep(SDL_Texture* texture, SurfacePtr pixels);
    void release(SDL_Texture* texture) { surfaces_.erase(texture); }
    void clear() { surfaces_.clear(); }
    // None for a texture whose pixels were not kept.
    const SDL_Surface* find(SDL_Texture* texture) const;

private:
    std::unordered_map<SDL_Texture*, SurfacePtr> surfaces_;
};

} // namespace platform
