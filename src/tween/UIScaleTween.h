#pragma once

#include "platform/core/types.h"
#include "tween/TweenComponent.h"

// Scales its node (local scale).
class UIScaleTween : public platform::ComponentOf<UIScaleTween, TweenComponent> {
public:
    bool AutoStart = false;
    platform::Vec3 From{1, 1, 1};
    platform::Vec3 To{1, 1, 1};
    float Delay = 0;
    float Duration = 0;
    EaseType Ease = EaseType::Linear;
    LoopType Loop = LoopType::None;
    bool IgnoreTimeScale = false;
    platform::Event<> OnStart;
    platform::Event<> OnCompleted;
    platform::Event<> OnStartReverse;
    platform::Event<> OnCompletedReverse;

    // `reset` runs even when the last run requested was forward.
    void PlayTween(bool reset);
    void ReverseTween();
    void ToggleTween();
    // Disarms both gates and puts the scale back at `From`; running tweens go on.
    void ResetPositions();
    // Acts as if a forward run had been played, so the next toggle reverses.
    void SetAsReversed();
    bool IsPlaying() const { return isPlaying; }
    // Pause, resume and stop act on every tween of the node; stopping leaves the flags alone.
    void Pause();
    void Resume();
    void Stop() { stopNodeTweens(); }
    void SetFrom();
    void SetTo();

    bool runOperation(std::string_view operation, const platform::OperationArgument& arg) override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void start() override { apply(From); }
    void onEnable() override;
    void update() override;
    void onDisable() override { stopNodeTweens(); }

private:
    TweenTiming timing() const { return {Delay, Duration, Ease, Loop, IgnoreTimeScale}; }
    void run(const platform::Vec3& from, const platform::Vec3& to, platform::Event<>& started,
             platform::Event<>& completed);
    void apply(const platform::Vec3& scale);

    RunGate gate_;
    bool isPlaying = false;
};
