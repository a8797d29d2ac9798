#pragma once

#include "platform/audio/audio_clip.h"

namespace platform {

// The machine's mixer: numbered voices, each playing at most one clip.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual int createVoice() = 0;
    virtual void destroyVoice(int voice) = 0;
    virtual void play(int voice, const AudioClipRef& clip, bool loop, float volume) = 0;
    virtual void stop(int voice) = 0;
    virtual void pause(int voice) = 0;
    virtual void resume(int voice) = 0;
    virtual void setVolume(int voice, float volume) = 0;
    virtual void setLoop(int voice, bool loop) = 0;
    // Playing means started, not stopped, not paused and (unless looping) not yet at its end.
    virtual bool isPlaying(int voice) const = 0;
    virtual bool isPaused(int voice) const = 0;
};

} // namespace platform
