#include "platform/render/texture_cache.h"

#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/files/files.h"
#include "platform/graphics/sprite.h"

#include <SDL.h>
#include <SDL_image.h>

namespace platform {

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
    SDL_Texture* loaded = IMG_LoadTexture(renderer_, file.c_str());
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
}

} // namespace platform
