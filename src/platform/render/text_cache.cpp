/*
 * Draws each text once per combination of style and fit box and hands out the same texture until
 * it falls out of use. A lookup stamps the entry with the current frame, and ending a frame drops
 * entries whose stamp is too old. Every texture leaves through one release step, which also clears
 * its pixels from the texel store.
 */
#include "platform/render/text_cache.h"

#include "platform/core/log.h"
#include "platform/render/texel_store.h"

#include <SDL.h>
#include <utility>

namespace platform {
namespace {

// About two seconds at 25 frames per second.
constexpr long kKeepFrames = 50;

std::string keyOf(const std::string& text, const TextStyle& style, Vec2 fitBox) {
    return style.languageCode + '\x1f' + std::to_string(style.pixelSize) + '\x1f' +
           (style.bold ? "b" : "r") + '\x1f' + std::to_string(static_cast<int>(style.maxWidth)) +
           '\x1f' + std::to_string(static_cast<int>(style.alignment)) + '\x1f' +
           std::to_string(static_cast<int>(fitBox.x)) + 'x' +
           std::to_string(static_cast<int>(fitBox.y)) + '\x1f' + text;
}

} // namespace

// Releasing uses the texel store and destroys textures, so the renderer and the store must outlive
// the cache.
TextCache::~TextCache() {
    clear();
}

TextTexture TextCache::get(const std::string& text, const TextStyle& style, Vec2 fitBox) {
    const std::string key = keyOf(text, style, fitBox);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.drawn;
    }
    const TextBlock block = fitBox.x > 0 && fitBox.y > 0 ? fitText(text, style, fitBox.x, fitBox.y)
                                                         : layoutText(text, style);
    Entry entry;
    entry.lastUsed = frame_;
    if (SurfacePtr surface = rasterizeText(block, style)) {
        entry.drawn.texture = SDL_CreateTextureFromSurface(renderer_, surface.get());
        if (entry.drawn.texture) {
            SDL_SetTextureBlendMode(entry.drawn.texture, SDL_BLENDMODE_BLEND);
            entry.drawn.width = surface->w;
            entry.drawn.height = surface->h;
            if (texels_) {
                texels_->keep(entry.drawn.texture, std::move(surface));
            }
        } else {
            Log::warning(std::string("A text texture failed: ") + SDL_GetError());
        }
    }
    // Failures are stored too, with a null texture, so a text that cannot be drawn is not tried
    // again each frame.
    entries_[key] = entry;
    return entry.drawn;
}

bool TextCache::endFrame() {
    ++frame_;
    return std::erase_if(entries_, [this](auto& kv) {
               // A text last asked for in frame 10 survives until the count reaches 60 and goes at
               // 61.
               if (frame_ - kv.second.lastUsed <= kKeepFrames) {
                   return false;
               }
               release(kv.second.drawn);
               return true;
           }) > 0;
}

void TextCache::clear() {
    for (auto& [key, e] : entries_) {
        release(e.drawn);
    }
    entries_.clear();
}

void TextCache::release(const TextTexture& drawn) {
    if (!drawn.texture) {
        return;
    }
    // The store is keyed by the pointer, so its entry goes first: SDL may give a later texture the
    // same address.
    if (texels_) {
        texels_->release(drawn.texture);
    }
    SDL_DestroyTexture(drawn.texture);
}

} // namespace platform
