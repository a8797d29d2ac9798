#pragma once

#include "platform/audio/audio_device.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// A mixer without a sound card: voices play on the game clock, so a one-shot voice is busy for
// exactly its clip's length, and every start and every fade-out is kept for tests to read. A
// stopped sound fades for kStopFadeSeconds after the stop, as on a sound card, beside whatever
// the voice plays next.
class HeadlessAudio : public AudioDevice {
public:
    using Clock = std::function<double()>;

    explicit HeadlessAudio(Clock clock) : clock_(std::move(clock)) {}

    struct Started {
        int voice;
        std::string clip;
        double time;
        bool loop;
        float volume;
    };
    // A sound that was stopped (or replaced) while it played, fading out from `time` to `until`.
    struct Faded {
        int voice;
        std::string clip;
        double time;
        double until;
    };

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

    float volume(int voice) const;
    // Whether the voice's last stopped sound is still fading out.
    bool isFading(int voice) const;
    const std::vector<Started>& started() const { return started_; }
    const std::vector<Faded>& faded() const { return faded_; }
    void clearHistory() {
        started_.clear();
        faded_.clear();
    }

private:
    struct Voice {
        AudioClipRef clip;
        bool loop = false;
        float volume = 1;
        bool on = false;
        bool paused = false;
        double start = 0;    // clock time at which position 0 was (shifted by pauses)
        double pausedAt = 0; // clock time of the pause
        double fadingUntil = -1;
    };

    bool finished(const Voice& v) const;
    // A sound still heard on the voice fades out from now on.
    void fadeOut(int voice, Voice& v);

    Clock clock_;
    std::unordered_map<int, Voice> voices_;
    std::vector<Started> started_;
    std::vector<Faded> faded_;
    int nextVoice_ = 0;
};

} // namespace platform
