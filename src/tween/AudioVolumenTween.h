#pragma once

#include "tween/TweenComponent.h"

namespace platform {
class AudioSource;
}

// Ramps the volume of the audio channel on its node.
class AudioVolumenTween : public platform::ComponentOf<AudioVolumenTween, TweenComponent> {
public:
    bool AutoStart = false;
    float From = 0;
    float To = 1;
    float Delay = 0;
    float Duration = 0;
    EaseType Ease = EaseType::Linear;
    LoopType Loop = LoopType::None;
    bool IgnoreTimeScale = false;
    platform::Event<> OnStart;
    platform::Event<> OnCompleted;
    platform::Event<> OnReverseStart;
    platform::Event<> OnReverseCompleted;

    // `force` runs even when the last run requested went the same way.
    void PlayTween(bool force);
    void ReverseTween(bool force);
    void ToggleTween();
    // Stops the node's tweens, puts the volume back at `From` and disarms both gates.
    void Reset();

    bool runOperation(std::string_view operation, const platform::OperationArgument& arg) override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void start() override;
    void onEnable() override { gate_.clear(); }
    void update() override;
    void onDisable() override { stopNodeTweens(); }

private:
    TweenTiming timing() const { return {Delay, Duration, Ease, Loop, IgnoreTimeScale}; }
    void run(float from, float to, platform::Event<>& started, platform::Event<>& completed);
    void apply(float volume);

    platform::AudioSource* channel_ = nullptr;
    RunGate gate_;
};
