/*
 * Turns numbered voices into sound on SDL_mixer. `play` sends a clip either to the single music
 * stream or, decoded through the clip cache, to a mixer channel. Stopping a decoded sound moves
 * its channel and chunk from the voice into `fading_`, so the voice can start again elsewhere
 * while the old sound dies away. `poll` must run regularly: it ends finished fades, releases their
 * channels and marks voices whose clips ran out. The mixer's audio thread enters only through the
 * two callbacks, which touch the limiter and the ramps.
 */
#include "platform/sdl/sdl_audio.h"

#include "platform/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Clamps before scaling, so the result stays within 0 to MIX_MAX_VOLUME (128): 0.5 gives 64, and
// 1.7 gives 128.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Headroom in the mixer's sum, undone by the limiter's makeup gain.
constexpr float kHeadroom = 0.5f;
constexpr float kCeiling = 0.89f; // -1 dBFS
constexpr float kReleaseSeconds = 0.25f;
constexpr int kBufferFrames = 512;
// Decoded sound kept for replay: about 45 s of it, every sound of a screen with room to spare.
constexpr std::size_t kDecodedBudget = 8u << 20;
// Longer clips (the music: 6 MB decoded) stream from their file.
constexpr float kStreamLongerThan = 20;

// Only a starting count: `freeChannel` doubles it when every channel is held.
constexpr int kFirstChannels = 8;
constexpr int kStereo = 2;
constexpr int kFadeMilliseconds = static_cast<int>(AudioDevice::kStopFadeSeconds * 1000);

// A stereo frame of 16-bit samples takes 4 bytes, so a 2048-byte buffer holds 512 frames.
int framesIn(int bytes) {
    return bytes / static_cast<int>(sizeof(Sint16) * kStereo);
}

void SDLCALL limitMix(void* limiter, Uint8* stream, int bytes) {
    // Runs on the audio thread: no Mix_ call here, only the samples.
    static_cast<MasterLimiter*>(limiter)->process(reinterpret_cast<Sint16*>(stream),
                                                  framesIn(bytes), kStereo);
}

void SDLCALL fadeChannel(int, void* stream, int bytes, void* ramp) {
    // Runs on the audio thread, as limitMix.
    static_cast<FadeRamp*>(ramp)->process(static_cast<Sint16*>(stream), framesIn(bytes), kStereo);
}

} // namespace

// The cache gets `holds` as its test for chunks in use. When opening fails, `opened_` stays false,
// `valid` then refuses every voice, and the calls that take a voice do nothing.
SdlAudio::SdlAudio() : clips_(kDecodedBudget, [this](const Mix_Chunk* c) { return holds(c); }) {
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
    Mix_AllocateChannels(kFirstChannels);
    opened_ = true;
    startMasterStages();
}

void SdlAudio::startMasterStages() {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // Both callbacks read the buffer as interleaved 16-bit stereo, so any other format must not
    // reach them. Returning here leaves `rampFrames_` at 0 and `masterGain_` at 1, which selects
    // SDL_mixer's own fades and unreduced music.
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS || channels != 2) {
        Log::warning("The sound device has no 16-bit stereo output; the mix is not limited "
                     "and stops fade in SDL_mixer's coarser steps");
        return;
    }
    rampFrames_ = static_cast<int>(std::lround(static_cast<float>(rate) * kStopFadeSeconds));
    // The makeup gain is 1 / 0.5 = 2, the exact inverse of the master volume set below; change one
    // only through `kHeadroom`, which feeds both.
    limiter_.emplace(1.0f / kHeadroom, kCeiling, kReleaseSeconds, rate);
    masterGain_ = kHeadroom;
    Mix_MasterVolume(static_cast<int>(MIX_MAX_VOLUME * kHeadroom));
    // The audio thread keeps this pointer into the object, so the hook must be removed before
    // `limiter_` is destroyed.
    Mix_SetPostMix(limitMix, &*limiter_);
}

SdlAudio::~SdlAudio() {
    if (!opened_) {
        return;
    }
    // Playback halts first, so that no channel still reads a chunk, the stream or a ramp when
    // these are freed. Chunks and music go before the mixer closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    fading_.clear();
    Mix_SetPostMix(nullptr, nullptr);
    if (stream_) {
        Mix_FreeMusic(stream_);
    }
    clips_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

bool SdlAudio::valid(int voice) const {
    return opened_ && voice >= 0 && voice < static_cast<int>(voices_.size()) &&
           voices_[voice].inUse;
}

// A paused voice still counts, since it stays `started` and will read its chunk again on resume. A
// fading chunk counts even after its voice was destroyed.
bool SdlAudio::holds(const Mix_Chunk* chunk) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [chunk](const Voice& v) {
                           return v.inUse && v.started && !v.streamed && v.chunk == chunk;
                       }) ||
           std::any_of(fading_.begin(), fading_.end(),
                       [chunk](const Fading& f) { return f.chunk == chunk; });
}

int SdlAudio::createVoice() {
    auto free =
        std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.inUse; });
    // Taken before `emplace_back`, which invalidates the iterator. Voice numbers are indices, so
    // slots are reused and never removed: with 0, 1 and 2 made and 1 destroyed, the next voice is
    // 1.
    int index = static_cast<int>(free - voices_.begin());
    if (free == voices_.end()) {
        voices_.emplace_back();
    }
    voices_[index] = Voice{};
    voices_[index].inUse = true;
    return index;
}

int SdlAudio::freeChannel() {
    // An argument of -1 only asks for the count and changes nothing.
    const int allocated = Mix_AllocateChannels(-1);
    for (int channel = 0; channel < allocated; ++channel) {
        const bool taken =
            std::any_of(voices_.begin(), voices_.end(),
                        [channel](const Voice& v) { return v.inUse && v.channel == channel; }) ||
            std::any_of(fading_.begin(), fading_.end(),
                        [channel](const Fading& f) { return f.channel == channel; });
        if (!taken) {
            return channel;
        }
    }
    // Growing keeps the channels that play as they are.
    Mix_AllocateChannels(allocated * 2);
    // The first of the new channels: with 0 to 7 all held, the count grows to 16 and channel 8 is
    // returned.
    return allocated;
}

void SdlAudio::destroyVoice(int voice) {
    if (!valid(voice)) {
        return;
    }
    fadeOut(voices_[voice]);
    voices_[voice] = Voice{};
}

void SdlAudio::play(int voice, const AudioClipRef& clip, bool loop, float volume) {
    if (!valid(voice) || !clip) {
        return;
    }
    Voice& v = voices_[voice];
    fadeOut(v);
    // Cleared before `streamTaken` is asked, or a voice replaying its own music would find the
    // stream occupied by itself. It also leaves the voice stopped if the new clip fails to start.
    v.started = false;
    const bool started = clip->length > kStreamLongerThan && !streamTaken()
                             ? startStream(voice, *clip, loop, volume)
                             : startChunk(voice, *clip, loop, volume);
    if (!started) {
        return;
    }
    v.started = true;
    v.paused = false;
    v.loop = loop;
    v.volume = volume;
}

bool SdlAudio::startChunk(int voice, const AudioClip& clip, bool loop, float volume) {
    Mix_Chunk* chunk = clips_.get(clip.path);
    if (!chunk) {
        return false;
    }
    Voice& v = voices_[voice];
    // A voice whose last sound ended or was paused still owns its halted channel and reuses it;
    // after a fade-out it has none.
    if (v.channel < 0) {
        v.channel = freeChannel();
    }
    Mix_Volume(v.channel, mixerVolume(volume));
    if (Mix_PlayChannel(v.channel, chunk, loop ? -1 : 0) < 0) {
        Log::warning(std::string("A sound failed to start: ") + Mix_GetError());
        return false;
    }
    voices_[voice].streamed = false;
    voices_[voice].chunk = chunk;
    return true;
}

bool SdlAudio::startStream(int voice, const AudioClip& clip, bool loop, float volume) {
    // Replaying the same path keeps the open stream and skips loading the file again.
    if (stream_ && streamPath_ != clip.path) {
        stopStream();
    }
    if (!stream_) {
        stream_ = Mix_LoadMUS(clip.path.c_str());
        if (!stream_) {
            Log::warning("The sound " + clip.path + " cannot be opened: " + Mix_GetError());
            return false;
        }
        streamPath_ = clip.path;
    }
    // SDL_mixer holds a new start back until a fading stream is over, sleeping the game meanwhile.
    if (Mix_FadingMusic() == MIX_FADING_OUT) {
        Mix_HaltMusic();
    }
    // Music bypasses the master volume but still passes through the limiter, so the headroom is
    // applied by hand: volume 1 becomes 64 of 128.
    Mix_VolumeMusic(mixerVolume(volume * masterGain_));
    // The count here is the number of plays, so 1 means once, whereas `Mix_PlayChannel` counts
    // repeats and takes 0 for once.
    if (Mix_PlayMusic(stream_, loop ? -1 : 1) < 0) {
        Log::warning(std::string("A sound failed to start: ") + Mix_GetError());
        return false;
    }
    voices_[voice].streamed = true;
    voices_[voice].chunk = nullptr;
    return true;
}

void SdlAudio::stopStream() {
    // Halting first matters during a fade, which `Mix_FreeMusic` would otherwise wait out.
    Mix_HaltMusic();
    Mix_FreeMusic(stream_);
    stream_ = nullptr;
    streamPath_.clear();
}

bool SdlAudio::streamTaken() const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [](const Voice& v) { return v.inUse && v.started && v.streamed; });
}

// Reads `started` and `paused` but leaves them alone, so callers must reset them afterwards, not
// before.
void SdlAudio::fadeOut(Voice& v) {
    if (v.streamed) {
        if (v.started) {
            // A paused stream would never get through its fade.
            v.paused ? Mix_HaltMusic() : Mix_FadeOutMusic(kFadeMilliseconds);
        }
        return;
    }
    if (v.channel < 0) {
        return;
    }
    if (v.started && !v.paused && Mix_Playing(v.channel)) {
        fadeOutChannel(v.channel, v.chunk);
        // The channel now belongs to `fading_`; keeping it here would let the next play cut the
        // fade.
        v.channel = -1;
    } else {
        // Ended already, or paused and so silent.
        Mix_HaltChannel(v.channel);
    }
}

void SdlAudio::fadeOutChannel(int channel, const Mix_Chunk* chunk) {
    fading_.push_back({channel, chunk});
    if (rampFrames_ > 0) {
        if (ramps_.size() <= static_cast<std::size_t>(channel)) {
            ramps_.resize(static_cast<std::size_t>(channel) + 1);
        }
        // Growing the vector moves only the owning pointers, so ramps already in use by the audio
        // thread keep their addresses.
        auto& ramp = ramps_[static_cast<std::size_t>(channel)];
        if (!ramp) {
            ramp = std::make_unique<FadeRamp>(rampFrames_);
        }
        // Rewound before it is registered, because the audio thread may run the effect from its
        // next buffer on.
        ramp->restart();
        // A nonzero result means the ramp is in place and `poll` will halt the channel; on failure
        // the fade falls through to SDL_mixer's.
        if (Mix_RegisterEffect(channel, fadeChannel, nullptr, ramp.get()) != 0) {
            return;
        }
    }
    Mix_FadeOutChannel(channel, kFadeMilliseconds);
    if (Mix_FadingChannel(channel) != MIX_FADING_OUT) {
        // SDL_mixer does not fade a silent channel.
        Mix_HaltChannel(channel);
    }
}

void SdlAudio::applyVolume(int voice, float volume) {
    // A voice whose stream has ended leaves the stream's volume to whichever voice plays on it.
    if (voices_[voice].streamed) {
        if (voices_[voice].started) {
            Mix_VolumeMusic(mixerVolume(volume * masterGain_));
        }
    } else if (voices_[voice].channel >= 0) {
        // The check for a channel matters: `Mix_Volume` with -1 would change every channel.
        Mix_Volume(voices_[voice].channel, mixerVolume(volume));
    }
}

void SdlAudio::stop(int voice) {
    if (valid(voice)) {
        fadeOut(voices_[voice]);
        voices_[voice].started = false;
        voices_[voice].paused = false;
    }
}

void SdlAudio::pause(int voice) {
    // Only a sounding voice can be paused; marking an ended one would keep `poll` from ever
    // clearing its `started` flag.
    if (valid(voice) && isPlaying(voice)) {
        if (voices_[voice].streamed) {
            Mix_PauseMusic();
        } else {
            Mix_Pause(voices_[voice].channel);
        }
        voices_[voice].paused = true;
    }
}

void SdlAudio::resume(int voice) {
    if (valid(voice) && voices_[voice].paused) {
        if (voices_[voice].streamed) {
            Mix_ResumeMusic();
        } else {
            Mix_Resume(voices_[voice].channel);
        }
        voices_[voice].paused = false;
    }
}

void SdlAudio::setVolume(int voice, float volume) {
    if (valid(voice)) {
        voices_[voice].volume = volume;
        applyVolume(voice, volume);
    }
}

void SdlAudio::setLoop(int voice, bool loop) {
    // SDL_mixer fixes the loop count when a channel starts; the new flag applies to the next play.
    if (valid(voice)) {
        voices_[voice].loop = loop;
    }
}

bool SdlAudio::isPlaying(int voice) const {
    if (!valid(voice) || !voices_[voice].started || voices_[voice].paused) {
        return false;
    }
    const Voice& v = voices_[voice];
    // Asking about the music stream as a whole is enough, since `play` gives it to one started
    // voice at a time.
    return v.streamed ? Mix_PlayingMusic() != 0 : v.channel >= 0 && Mix_Playing(v.channel) != 0;
}

bool SdlAudio::isPaused(int voice) const {
    return valid(voice) && voices_[voice].started && voices_[voice].paused;
}

bool SdlAudio::isStreamed(int voice) const {
    return valid(voice) && voices_[voice].started && voices_[voice].streamed;
}

void SdlAudio::poll() {
    std::erase_if(fading_, [this](const Fading& f) {
        const auto index = static_cast<std::size_t>(f.channel);
        // A finished ramp does not end the clip, and a looping one would hold its channel forever.
        // Once halted, the channel reports as not playing and leaves the list in this same pass.
        if (index < ramps_.size() && ramps_[index] && ramps_[index]->done()) {
            Mix_HaltChannel(f.channel);
        }
        return !Mix_Playing(f.channel);
    });
    for (int i = 0; i < static_cast<int>(voices_.size()); ++i) {
        Voice& v = voices_[i];
        if (v.inUse && v.started && !v.paused && !isPlaying(i)) {
            v.started = false;
        }
    }
}

void SdlAudio::silence() {
    if (!opened_) {
        return;
    }
    // Cuts everything without a fade. Voice numbers stay valid, so later calls on them still work.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    fading_.clear();
    for (Voice& v : voices_) {
        v.started = false;
        v.paused = false;
    }
}

void SdlAudio::releaseIdleClips() {
    clips_.releaseIdle();
    // A paused voice keeps the stream open; one that is merely fading out is cut short and closed,
    // and the next long clip loads its file anew.
    if (stream_ && !streamTaken()) {
        stopStream();
    }
}

} // namespace platform
