#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>

struct Mix_Chunk;

namespace platform {

// The decoded sounds of the mixer, by file. A sound is decoded when it first plays (a short voice
// line takes a few milliseconds, well inside a frame), and once the decoded sounds pass the
// budget, those that have gone unplayed longest are let go: a long game would otherwise end up
// holding every voice and figure sound it ever played, at 176 KB a second of sound.
class SdlClipCache {
public:
    // Whether a channel still plays (or holds, paused) a chunk: such a chunk is never freed.
    using InUse = std::function<bool(const Mix_Chunk*)>;

    SdlClipCache(std::size_t budgetBytes, InUse inUse);
    ~SdlClipCache();
    SdlClipCache(const SdlClipCache&) = delete;
    SdlClipCache& operator=(const SdlClipCache&) = delete;

    // The decoded sound of the file, now the most recently played; none (logged once) when it
    // cannot be decoded.
    Mix_Chunk* get(const std::string& path);
    // Frees every sound no channel holds (low memory).
    void releaseIdle();
    // Frees every sound; the mixer's channels must be halted.
    void clear();

    std::size_t bytes() const { return bytes_; }
    bool holds(const std::string& path) const { return chunks_.count(path) != 0; }

private:
    struct Entry {
        Mix_Chunk* chunk = nullptr;
        long lastPlayed = 0;
    };

    void trimTo(std::size_t budget);
    void release(std::map<std::string, Entry>::iterator entry);

    std::size_t budget_;
    InUse inUse_;
    std::map<std::string, Entry> chunks_;
    std::set<std::string> failed_;
    std::size_t bytes_ = 0;
    long plays_ = 0;
};

} // namespace platform
