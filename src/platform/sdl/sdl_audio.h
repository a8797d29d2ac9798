#pragma once

#include "platform/audio/audio_device.h"
#include "platform/audio/fade_ramp.h"
#include "platform/audio/master_limiter.h"
#include "platform/sdl/sdl_clip_cache.h"

#include <memory>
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
//
// A voice is not tied to one mixer channel. A stopped sound fades out on its channel (a ramp
// run as the channel's effect, finer than SDL_mixer's own fades, which step once a buffer), and
// that channel, still playing while it fades, is neither replaced nor freed until `poll` finds
// the fade over; the voice meanwhile starts its next clip at once on another channel. The one
// music stream fades with SDL_mixer's own fade-out, and a stream started during that fade cuts
// it (SDL_mixer would otherwise wait for it, blocking the game).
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

    // Once per frame: notes the voices whose clips have ended and frees the faded channels.
    void poll();
    // Whether a stopped sound is still fading out.
    bool fading() const { return !fading_.empty(); }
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
        int channel = -1; // the mixer channel of its decoded sound, -1 for none yet
    };
    // A mixer channel whose sound fades out after a stop, with the sound it holds.
    struct Fading {
        int channel;
        const Mix_Chunk* chunk;
    };

    // The limiter and the fades' ramps, which both need 16-bit stereo output.
    void startMasterStages();
    bool valid(int voice) const;
    bool holds(const Mix_Chunk* chunk) const;
    bool startChunk(int voice, const AudioClip& clip, bool loop, float volume);
    bool startStream(int voice, const AudioClip& clip, bool loop, float volume);
    void stopStream();
    // Whether a voice plays on the music stream.
    bool streamTaken() const;
    // Ends what the voice plays with a fade-out.
    void fadeOut(Voice& v);
    void fadeOutChannel(int channel, const Mix_Chunk* chunk);
    // The lowest mixer channel that neither a voice nor a fade holds, allocated if need be.
    int freeChannel();
    void applyVolume(int voice, float volume);

    bool opened_ = false;
    std::optional<MasterLimiter> limiter_;
    // The mixer's master volume (its headroom), which SDL_mixer applies to channels, not music.
    float masterGain_ = 1;
    std::vector<Voice> voices_;
    std::vector<Fading> fading_;
    // One ramp per mixer channel, by channel; none when the device's samples are not 16-bit
    // stereo, where SDL_mixer's own fade serves.
    std::vector<std::unique_ptr<FadeRamp>> ramps_;
    int rampFrames_ = 0;
    SdlClipCache clips_;
    _Mix_Music* stream_ = nullptr;
    std::string streamPath_;
};

} // namespace platform
