#pragma once

#include "platform/audio/audio_clip.h"

namespace platform {

// The machine's mixer: numbered voices, each playing at most one clip.
//
// A stop never cuts a sound at a hard edge (a tick): the sound fades out over kStopFadeSeconds
// on the mixer's side, while the voice itself is free at once. A clip played on the voice during
// the fade starts at once on a mixer channel of its own, so the fade neither delays it nor is cut
// short by it. A play over a sound still playing, and a voice destroyed while it plays, fade the
// same way.
class AudioDevice {
public:
    static constexpr float kStopFadeSeconds = 0.01f;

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
