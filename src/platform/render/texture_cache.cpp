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

// A 32-bit picture with alpha, as PNGs load, is read where it is: a converted copy of a large
// sheet would cost as much memory again while it loads.
TextureCache::Coverage measureCoverage(SDL_Surface* surface) {
    TextureCache::Coverage c;
    const SDL_PixelFormat& format = *surface->format;
    const bool direct = format.BytesPerPixel == 4 && format.Amask >> format.Ashift == 0xff &&
                        !SDL_MUSTLOCK(surface);
    SDL_Surface* converted =
        direct ? nullptr : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* picture = direct ? surface : converted;
    if (!picture) {
        c.x1 = surface->w;
        c.y1 = surface->h;
        return c;
    }
    c.opaque = true;
    c.x0 = picture->w;
    c.y0 = picture->h;
    const Uint32 alphaMask = picture->format->Amask;
    const int alphaShift = picture->format->Ashift;
    int runStart = 0;
    for (int y = 0; y < picture->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(picture->pixels) + y * picture->pitch);
        bool rowOpaque = true;
        for (int x = 0; x < picture->w; ++x) {
            const Uint32 alpha = (row[x] & alphaMask) >> alphaShift;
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
    SDL_FreeSurface(converted);
    return c;
}

// The interface sheets, a landscape and a dozen kinds of figure. A world full of figures of
// many kinds draws more than this at once, and keeps it while it does.
constexpr std::size_t kDefaultBudget = 64u << 20;
// A picture drawn this recently stays, whatever the budget: it is likely back next frame.
constexpr long kKeepFrames = 125;

} // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer), budget_(kDefaultBudget) {}

TextureCache::~TextureCache() {
    clear();
}

SDL_Texture* TextureCache::get(const Texture& texture) {
    if (auto it = loaded_.find(texture.path); it != loaded_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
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
    int w = 0;
    int h = 0;
    SDL_QueryTexture(loaded, nullptr, nullptr, &w, &h);
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    loaded_[texture.path] = Loaded{loaded, bytes, frame_};
    bytes_ += bytes;
    return loaded;
}

const TextureCache::Coverage* TextureCache::coverageOf(SDL_Texture* texture) const {
    const auto it = coverage_.find(texture);
    return it == coverage_.end() ? nullptr : &it->second;
}

bool TextureCache::endFrame() {
    bool released = false;
    while (bytes_ > budget_) {
        auto oldest = std::min_element(loaded_.begin(), loaded_.end(), [](auto& a, auto& b) {
            return a.second.lastUsed < b.second.lastUsed;
        });
        if (oldest == loaded_.end() || frame_ - oldest->second.lastUsed < kKeepFrames) {
            break;
        }
        bytes_ -= oldest->second.bytes;
        coverage_.erase(oldest->second.texture);
        SDL_DestroyTexture(oldest->second.texture);
        loaded_.erase(oldest);
        released = true;
    }
    ++frame_;
    return released;
}

void TextureCache::clear() {
    for (auto& [path, t] : loaded_) {
        SDL_DestroyTexture(t.texture);
    }
    loaded_.clear();
    bytes_ = 0;
    failed_.clear();
    coverage_.clear();
}

} // namespace platform
