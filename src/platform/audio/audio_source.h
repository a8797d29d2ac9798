#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

#include <string>

namespace platform {

// An audio channel on a node: one clip at a time, with loop and volume.
class AudioSource : public ComponentOf<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    AudioClipRef clip;
    bool loop = false;

    float volume() const { return volume_; }
    void setVolume(float volume);

    void play();
    void stop();
    void pause();
    void unPause();
    bool isPlaying() const;
    bool isPaused() const;

    // The name this channel has in the trace; music channels trace as "music play CLIP".
    std::string traceName;
    bool traceAsMusic = false;

protected:
    void onDestroy() override;

private:
    int ensureVoice();
    void releaseVoice();

    float volume_ = 1;
    int voice_ = -1;
};

} // namespace platform
