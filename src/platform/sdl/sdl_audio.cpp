#include "platform/sdl/sdl_audio.h"

#include "platform/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Headroom in the mixer's sum, undone by the limiter's makeup gain.
constexpr float kHeadroom = 0.5f;
constexpr float kCeiling = 0.89f; // -1 dBFS
constexpr float kReleaseSeconds = 0.25f;
constexpr int kBufferFrames = 512;

void SDLCALL limitMix(void* limiter, Uint8* stream, int bytes) {
    // Runs on the audio thread: no Mix_ call here, only the samples.
    constexpr int kChannels = 2;
    const int frames = bytes / static_cast<int>(sizeof(Sint16) * kChannels);
    static_cast<MasterLimiter*>(limiter)->process(reinterpret_cast<Sint16*>(stream), frames,
                                                  kChannels);
}

} // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("No sound: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    // Buffers of 512 frames (12 ms): a tap is heard at once, and closing the device, which
    // plays out two buffers, keeps quitting short.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        Log::warning(std::string("No sound device: ") + Mix_GetError());
        return;
    }
    Mix_AllocateChannels(8);
    opened_ = true;
    startLimiter();
}

void SdlAudio::startLimiter() {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS || channels != 2) {
        Log::warning("The sound device has no 16-bit stereo output; the mix is not limited");
        return;
    }
    limiter_.emplace(1.0f / kHeadroom, kCeiling, kReleaseSeconds, rate);
    Mix_MasterVolume(static_cast<int>(MIX_MAX_VOLUME * kHeadroom));
    Mix_SetPostMix(limitMix, &*limiter_);
}

SdlAudio::~SdlAudio() {
    if (!opened_) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    for (auto& [path, chunk] : chunks_) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
}

bool SdlAudio::valid(int voice) const {
    return opened_ && voice >= 0 && voice < static_cast<int>(voices_.size()) &&
           voices_[voice].inUse;
}

int SdlAudio::createVoice() {
    auto free =
        std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.inUse; });
    int index = static_cast<int>(free - voices_.begin());
    if (free == voices_.end()) {
        voices_.emplace_back();
    }
    voices_[index] = Voice{};
    voices_[index].inUse = true;
    if (opened_ && Mix_AllocateChannels(-1) < static_cast<int>(voices_.size())) {
        Mix_AllocateChannels(static_cast<int>(voices_.size()) * 2);
    }
    return index;
}

void SdlAudio::destroyVoice(int voice) {
    if (!valid(voice)) {
        return;
    }
    Mix_HaltChannel(voice);
    voices_[voice] = Voice{};
}

Mix_Chunk* SdlAudio::chunkFor(const AudioClip& clip) {
    if (auto it = chunks_.find(clip.path); it != chunks_.end()) {
        return it->second;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(clip.path.c_str());
    if (!chunk) {
        Log::warning("The sound " + clip.path + " cannot be decoded: " + Mix_GetError());
        return nullptr;
    }
    chunks_[clip.path] = chunk;
    return chunk;
}

void SdlAudio::play(int voice, const AudioClipRef& clip, bool loop, float volume) {
    if (!valid(voice) || !clip) {
        return;
    }
    Mix_Chunk* chunk = chunkFor(*clip);
    if (!chunk) {
        return;
    }
    Voice& v = voices_[voice];
    Mix_Volume(voice, mixerVolume(volume));
    if (Mix_PlayChannel(voice, chunk, loop ? -1 : 0) < 0) {
        Log::warning(std::string("A sound failed to start: ") + Mix_GetError());
        v.started = false;
        return;
    }
    v.started = true;
    v.paused = false;
    v.loop = loop;
    v.volume = volume;
    v.path = clip->path;
}

void SdlAudio::stop(int voice) {
    if (valid(voice)) {
        Mix_HaltChannel(voice);
        voices_[voice].started = false;
        voices_[voice].paused = false;
    }
}

void SdlAudio::pause(int voice) {
    if (valid(voice) && isPlaying(voice)) {
        Mix_Pause(voice);
        voices_[voice].paused = true;
    }
}

void SdlAudio::resume(int voice) {
    if (valid(voice) && voices_[voice].paused) {
        Mix_Resume(voice);
        voices_[voice].paused = false;
    }
}

void SdlAudio::setVolume(int voice, float volume) {
    if (valid(voice)) {
        voices_[voice].volume = volume;
        Mix_Volume(voice, mixerVolume(volume));
    }
}

void SdlAudio::setLoop(int voice, bool loop) {
    // SDL_mixer fixes the loop count when a channel starts; the new flag applies to the next play.
    if (valid(voice)) {
        voices_[voice].loop = loop;
    }
}

bool SdlAudio::isPlaying(int voice) const {
    return valid(voice) && voices_[voice].started && !voices_[voice].paused &&
           Mix_Playing(voice) != 0;
}

bool SdlAudio::isPaused(int voice) const {
    return valid(voice) && voices_[voice].started && voices_[voice].paused;
}

void SdlAudio::poll() {
    if (!opened_) {
        return;
    }
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        Voice& v = voices_[i];
        if (v.inUse && v.started && !v.paused && Mix_Playing(static_cast<int>(i)) == 0) {
            v.started = false;
        }
    }
}

void SdlAudio::silence() {
    if (!opened_) {
        return;
    }
    Mix_HaltChannel(-1);
    for (Voice& v : voices_) {
        v.started = false;
        v.paused = false;
    }
}

void SdlAudio::releaseIdleClips() {
    std::erase_if(chunks_, [this](auto& entry) {
        for (std::size_t i = 0; i < voices_.size(); ++i) {
            if (voices_[i].inUse && voices_[i].started && voices_[i].path == entry.first) {
                return false;
            }
        }
        Mix_FreeChunk(entry.second);
        return true;
    });
}

} // namespace platform
