#pragma once

#include "platform/audio/audio_device.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// A mixer without a sound card: voices play on the game clock, so a one-shot voice is busy for
// exactly its clip's length, and every start is kept for tests to read.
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
    const std::vector<Started>& started() const { return started_; }
    void clearHistory() { started_.clear(); }

private:
    struct Voice {
        AudioClipRef clip;
        bool loop = false;
        float volume = 1;
        bool on = false;
        bool paused = false;
        double start = 0;    // clock time at which position 0 was (shifted by pauses)
        double pausedAt = 0; // clock time of the pause
    };

    bool finished(const Voice& v) const;

    Clock clock_;
    std::unordered_map<int, Voice> voices_;
    std::vector<Started> started_;
    int nextVoice_ = 0;
};

} // namespace platform
