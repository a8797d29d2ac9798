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

bool everyPixelOpaque(SDL_Surface* surface) {
    if (!SDL_ISPIXELFORMAT_ALPHA(surface->format->format)) {
        return true;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) {
        return false;
    }
    bool opaque = true;
    for (int y = 0; y < argb->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          y * argb->pitch);
        opaque = std::all_of(row, row + argb->w, [](Uint32 p) { return (p >> 24) == 0xff; });
    }
    SDL_FreeSurface(argb);
    return opaque;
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
    if (loaded && everyPixelOpaque(picture)) {
        opaque_.insert(loaded);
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

void TextureCache::clear() {
    for (auto& [path, t] : loaded_) {
        SDL_DestroyTexture(t);
    }
    loaded_.clear();
    failed_.clear();
    opaque_.clear();
}

} // namespace platform
