#include "platform/render/texture_cache.h"

#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/files/files.h"
#include "platform/graphics/sprite.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>

namespace platform {
namespace {

TextureCache::Coverage measureCoverage(SDL_Surface* surface) {
    TextureCache::Coverage c;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) {
        c.x1 = surface->w;
        c.y1 = surface->h;
        return c;
    }
    c.opaque = true;
    c.x0 = argb->w;
    c.y0 = argb->h;
    int runStart = 0;
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          y * argb->pitch);
        bool rowOpaque = true;
        for (int x = 0; x < argb->w; ++x) {
            const Uint32 alpha = row[x] >> 24;
            rowOpaque = rowOpaque && alpha == 0xff;
            if (alpha != 0) {
                c.x0 = std::min(c.x0, x);
                c.y0 = std::min(c.y0, y);
                c.x1 = std::max(c.x1, x + 1);
                c.y1 = std::max(c.y1, y + 1);
            }
        }
        c.opaque = c.opaque && rowOpaque;
        if (!rowOpaque) {
            runStart = y + 1;
        } else if (y + 1 - runStart > c.opaqueRow1 - c.opaqueRow0) {
            c.opaqueRow0 = runStart;
            c.opaqueRow1 = y + 1;
        }
    }
    SDL_FreeSurface(argb);
    return c;
}

} // namespace

TextureCache::~TextureCache() {
    clear();
}

SDL_Texture* TextureCache::get(const Texture& texture) {
    if (auto it = loaded_.find(texture.path); it != loaded_.end()) {
        return it->second;
    }
    if (failed_.count(texture.path)) {
        return nullptr;
    }
    const std::string file =
        files::exists(texture.path) ? texture.path : Assets::instance().pathOf(texture.path);
    SDL_Surface* picture = IMG_Load(file.c_str());
    SDL_Texture* loaded = picture ? SDL_CreateTextureFromSurface(renderer_, picture) : nullptr;
    if (loaded) {
        coverage_[loaded] = measureCoverage(picture);
    }
    if (picture) {
        SDL_FreeSurface(picture);
    }
    if (!loaded) {
        Log::warning("The picture " + file + " cannot be loaded: " + IMG_GetError());
        failed_.insert(texture.path);
        return nullptr;
    }
    SDL_SetTextureBlendMode(loaded, SDL_BLENDMODE_BLEND);
    loaded_[texture.path] = loaded;
    return loaded;
}

const TextureCache::Coverage* TextureCache::coverageOf(SDL_Texture* texture) const {
    const auto it = coverage_.find(texture);
    return it == coverage_.end() ? nullptr : &it->second;
}

void TextureCache::clear() {
    for (auto& [path, t] : loaded_) {
        SDL_DestroyTexture(t);
    }
    loaded_.clear();
    failed_.clear();
    coverage_.clear();
}

} // namespace platform
