#include "platform/render/texture_cache.h"

#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/files/files.h"
#include "platform/graphics/sprite.h"
#include "platform/render/surface_ptr.h"
#include "platform/render/texel_store.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <utility>

namespace platform {
namespace {

TextureCache::Coverage measureCoverage(const SDL_Surface* argb) {
    TextureCache::Coverage c;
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
    return c;
}

TextureCache::Coverage wholePicture(const SDL_Surface* surface) {
    TextureCache::Coverage c;
    c.x1 = surface->w;
    c.y1 = surface->h;
    return c;
}

// The interface sheets, a landscape and a dozen kinds of figure. A world full of figures of
// many kinds draws more than this at once, and keeps it while it does.
constexpr std::size_t kDefaultBudget = 64u << 20;
// A picture drawn this recently stays, whatever the budget: it is likely back next frame.
constexpr long kKeepFrames = 125;

} // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, TexelStore* texels)
    : renderer_(renderer), texels_(texels), budget_(kDefaultBudget) {}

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
    SurfacePtr picture(IMG_Load(file.c_str()));
    if (picture && picture->format->format != SDL_PIXELFORMAT_ARGB8888) {
        if (SurfacePtr argb{SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0)}) {
            picture = std::move(argb);
        }
    }
    SDL_Texture* loaded =
        picture ? SDL_CreateTextureFromSurface(renderer_, picture.get()) : nullptr;
    if (loaded) {
        const bool measurable = picture->format->format == SDL_PIXELFORMAT_ARGB8888;
        coverage_[loaded] =
            measurable ? measureCoverage(picture.get()) : wholePicture(picture.get());
        if (texels_) {
            texels_->keep(loaded, std::move(picture));
        }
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
        destroy(oldest->second.texture);
        loaded_.erase(oldest);
        released = true;
    }
    ++frame_;
    return released;
}

void TextureCache::destroy(SDL_Texture* texture) {
    if (texels_) {
        texels_->release(texture);
    }
    SDL_DestroyTexture(texture);
}

void TextureCache::clear() {
    for (auto& [path, t] : loaded_) {
        destroy(t.texture);
    }
    loaded_.clear();
    bytes_ = 0;
    failed_.clear();
    coverage_.clear();
}

} // namespace platform
