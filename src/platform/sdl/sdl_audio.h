#pragma once

#include "platform/audio/audio_device.h"
#include "platform/audio/master_limiter.h"
#include "platform/sdl/sdl_clip_cache.h"

#include <optional>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace platform {

// The sound card through SDL_mixer: a voice is a mixer channel. Short clips are decoded when they
// first play and kept within a budget (see SdlClipCache); a long one (the music) streams from its
// file instead, on the mixer's one music stream, when that is free. The channels are summed 6 dB
// down and the master limiter brings the mix back up, so several loud sounds at once never clip.
// Nothing here runs in SDL_mixer's callbacks: whether a channel still plays is asked each frame
// (`poll`), and pausing is tracked here, since SDL_mixer counts a paused channel as playing.
class SdlAudio : public AudioDevice {
public:
    // Opens the mixer; `opened` tells whether a sound device was found.
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool opened() const { return opened_; }

    int createVoice() override;
    void destroyVoice(int voice) override;
    void play(int voice, const AudioClipRef& clip, bool loop, float volume) override;
    void stop(int voice) override;
    void pause(int voice) override;
    void resume(int voice) override;
    void setVolume(int voice, float volume) override;
    void setLoop(int voice, bool loop) override;
    bool isPlaying(int voice) const override;
    bool isPaused(int voice) const override;

    // Once per frame: notes the voices whose clips have ended.
    void poll();
    // Frees the decoded clips no voice is playing (low memory).
    void releaseIdleClips();
    // The bytes of decoded sound held.
    std::size_t decodedBytes() const { return clips_.bytes(); }
    // Whether a voice plays its clip from the file rather than decoded.
    bool isStreamed(int voice) const;
    // Stops every voice: the game is quitting, and the sound ends with the window, not when the
    // device is closed.
    void silence();

private:
    struct Voice {
        bool inUse = false;
        bool started = false;
        bool paused = false;
        bool loop = false;
        float volume = 1;
        bool streamed = false;
        const Mix_Chunk* chunk = nullptr;
    };

    void startLimiter();
    bool valid(int voice) const;
    bool holds(const Mix_Chunk* chunk) const;
    bool startChunk(int voice, const AudioClip& clip, bool loop, float volume);
    bool startStream(int voice, const AudioClip& clip, bool loop, float volume);
    void stopStream();
    // Whether a voice plays on the music stream.
    bool streamTaken() const;
    void halt(int voice);
    void applyVolume(int voice, float volume);

    bool opened_ = false;
    std::optional<MasterLimiter> limiter_;
    // The mixer's master volume (its headroom), which SDL_mixer applies to channels, not music.
    float masterGain_ = 1;
    std::vector<Voice> voices_;
    SdlClipCache clips_;
    _Mix_Music* stream_ = nullptr;
    std::string streamPath_;
};

} // namespace platform
