#pragma once

#include "tween/TweenComponent.h"

namespace platform {
class CanvasGroup;
}

// Fades the opacity of its node's group (the node and all below it).
class UIAlphaTween : public platform::ComponentOf<UIAlphaTween, TweenComponent> {
public:
    bool AutoStart = false;
    float From = 0;
    float To = 0;
    float Delay = 0;
    float Duration = 0;
    EaseType Ease = EaseType::Linear;
    LoopType Loop = LoopType::None;
    bool IgnoreTimeScale = false;
    platform::Event<> OnStart;
    platform::Event<> OnCompleted;
    platform::Event<> OnReverseStart;
    platform::Event<> OnReverseCompleted;

    // Both always start a run, whatever ran before.
    void PlayTween();
    void ReverseTween();
    // Stops every tween of the node and re-arms the automatic start.
    void Stop();
    void SetFrom();
    void SetTo();

    bool runOperation(std::string_view operation, const platform::OperationArgument& arg) override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void start() override;
    void onEnable() override { AutoLaunched = false; }
    void update() override;
    void onDisable() override { stopNodeTweens(); }

private:
    TweenTiming timing() const { return {Delay, Duration, Ease, Loop, IgnoreTimeScale}; }
    void run(float from, float to, platform::Event<>& started, platform::Event<>& completed);
    void apply(float alpha);

    platform::CanvasGroup* group_ = nullptr;
    bool AutoLaunched = false;
};
