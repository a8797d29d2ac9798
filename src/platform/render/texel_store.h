#pragma once

#include "platform/render/surface_ptr.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform {

// A picture's ARGB8888 pixels and, row by row, where they are not fully transparent: what
// blending may leave out.
struct Texels {
    struct Columns {
        int first = 0;
        int end = 0; // first == end: the row is fully transparent
    };

    SurfacePtr pixels;
    std::vector<Columns> visible;

    const Uint32* row(std::int64_t y) const {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) +
                                               y * pixels->pitch);
    }
};

// The pixels behind the textures that the span rasteriser samples, kept by texture: the
// pictures and texts that the caches load, kept once they are decoded.
class TexelStore {
public:
    // Keeps the pixels of the texture, converted when they come in another format.
    void keep(SDL_Texture* texture, SurfacePtr pixels);
    void release(SDL_Texture* texture) { surfaces_.erase(texture); }
    void clear() { surfaces_.clear(); }
    // None for a texture whose pixels were not kept.
    const Texels* find(SDL_Texture* texture) const;

private:
    std::unordered_map<SDL_Texture*, Texels> surfaces_;
};

} // namespace platform
