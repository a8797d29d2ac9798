#pragma once

#include "platform/core/types.h"
#include "tween/TweenComponent.h"

namespace platform {
class RawImage;
}

// Scrolls the texture window of its node's raw image; the window keeps its size.
class UIUVPositionTween : public platform::ComponentOf<UIUVPositionTween, TweenComponent> {
public:
    bool AutoStart = false;
    platform::Vec2 FromXY{0, 0};
    platform::Vec2 ToXY{0, 0};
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
    // Disarms both gates and puts the window back at `FromXY`; running tweens go on.
    void ResetPositions();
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
    void start() override;
    void onEnable() override;
    void update() override;
    void onDisable() override { stopNodeTweens(); }

private:
    TweenTiming timing() const { return {Delay, Duration, Ease, Loop, IgnoreTimeScale}; }
    void run(platform::Vec2 from, platform::Vec2 to, platform::Event<>& started,
             platform::Event<>& completed);
    void apply(platform::Vec2 position);

    platform::RawImage* image_ = nullptr;
    RunGate gate_;
    bool isPlaying = false;
};
