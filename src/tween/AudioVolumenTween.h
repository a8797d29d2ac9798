#pragma once

#include "tween/TrackTween.h"

namespace platform {
class AudioSource;
}

// Ramps the volume of the audio channel on its node.
class AudioVolumenTween : public platform::ComponentOf<AudioVolumenTween, ValueTrackTween<float>> {
public:
    float From = 0;
    float To = 1;
    platform::Event<> OnReverseStart;
    platform::Event<> OnReverseCompleted;

    // `force` runs even when the last run requested went the same way.
    void PlayTween(bool force) { playForward(force); }
    void ReverseTween(bool force) { playReverse(force); }
    void ToggleTween() { toggle(); }
    // Stops the node's tweens, puts the volume back at `From` and disarms both gates.
    void Reset();

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void start() override;
    platform::Event<>& reverseStarted() override { return OnReverseStart; }
    platform::Event<>& reverseCompleted() override { return OnReverseCompleted; }
    float from() const override { return From; }
    float to() const override { return To; }
    void apply(const float& volume) override;

private:
    platform::AudioSource* channel_ = nullptr;
};
