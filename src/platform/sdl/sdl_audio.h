#pragma once

#include "platform/audio/audio_device.h"
#include "platform/audio/master_limiter.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace platform {

// The sound card through SDL_mixer: a voice is a mixer channel. Clips are decoded once and kept
// by path. The channels are summed 6 dB down and the master limiter brings the mix back up, so
// several loud sounds at once never clip. Nothing here runs in SDL_mixer's callbacks: whether a
// channel still plays is asked each frame (`poll`), and pausing is tracked here, since SDL_mixer
// counts a paused channel as playing.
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
        std::string path;
    };

    void startLimiter();
    Mix_Chunk* chunkFor(const AudioClip& clip);
    bool valid(int voice) const;

    bool opened_ = false;
    std::optional<MasterLimiter> limiter_;
    std::vector<Voice> voices_;
    std::map<std::string, Mix_Chunk*> chunks_;
};

} // namespace platform
