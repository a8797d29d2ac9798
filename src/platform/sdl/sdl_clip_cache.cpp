/*
 * Serves decoded chunks by path from a map and frees them again to stay near a byte budget. A miss
 * in get decodes the file, trims older chunks and then stores the new one, while a hit only renews
 * its play number. The running byte total has to change together with the map, since trimTo relies
 * on it alone.
 */
#include "platform/sdl/sdl_clip_cache.h"

#include "platform/core/log.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <utility>

namespace platform {

SdlClipCache::SdlClipCache(std::size_t budgetBytes, InUse inUse)
    : budget_(budgetBytes), inUse_(std::move(inUse)) {}

SdlClipCache::~SdlClipCache() {
    clear();
}

// Does not consult the in-use callback, and keeps the failed paths, so those are not tried again.
void SdlClipCache::clear() {
    for (auto& [path, entry] : chunks_) {
        Mix_FreeChunk(entry.chunk);
    }
    chunks_.clear();
    bytes_ = 0;
}

Mix_Chunk* SdlClipCache::get(const std::string& path) {
    if (auto it = chunks_.find(path); it != chunks_.end()) {
        it->second.lastPlayed = ++plays_;
        return it->second.chunk;
    }
    if (failed_.count(path)) {
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        Log::warning("The sound " + path + " cannot be decoded: " + Mix_GetError());
        failed_.insert(path);
        return nullptr;
    }
    // Room is made before the new sound joins, so it is never the one let go.
    trimTo(budget_ > chunk->alen ? budget_ - chunk->alen : 0);
    chunks_[path] = Entry{chunk, ++plays_};
    bytes_ += chunk->alen;
    return chunk;
}

void SdlClipCache::releaseIdle() {
    trimTo(0);
}

// The budget can stay exceeded while chunks are in use. With a budget of 100, a new chunk of 30
// trims the rest to 70; one of 120 trims to 0 and is still stored.
void SdlClipCache::trimTo(std::size_t budget) {
    while (bytes_ > budget) {
        auto oldest = chunks_.end();
        for (auto it = chunks_.begin(); it != chunks_.end(); ++it) {
            if (!inUse_(it->second.chunk) &&
                (oldest == chunks_.end() || it->second.lastPlayed < oldest->second.lastPlayed)) {
                oldest = it;
            }
        }
        if (oldest == chunks_.end()) {
            return; // everything left is playing
        }
        release(oldest);
    }
}

void SdlClipCache::release(std::map<std::string, Entry>::iterator entry) {
    // The size is read before the chunk is freed.
    bytes_ -= entry->second.chunk->alen;
    Mix_FreeChunk(entry->second.chunk);
    chunks_.erase(entry);
}

} // namespace platform
