#pragma once

#include "platform/core/types.h"
#include "tween/TweenComponent.h"

namespace platform {
class Graphic;
}

// Blends the colour of its node's graphic (an image or a text label).
class UIColorTween : public platform::ComponentOf<UIColorTween, TweenComponent> {
public:
    bool AutoStart = false;
    platform::Color From{0, 0, 0, 0};
    platform::Color To{0, 0, 0, 0};
    float Delay = 0;
    float Duration = 0;
    EaseType Ease = EaseType::Linear;
    LoopType Loop = LoopType::None;
    bool IgnoreTimeScale = false;
    platform::Event<> OnStart;
    platform::Event<> OnCompleted;
    platform::Event<> OnStartReverse;
    platform::Event<> OnCompletedReverse;

    // Forward once, then only after a reverse; and the other way round.
    void PlayTween();
    void ReverseTween();
    void ToggleTween();

    bool runOperation(std::string_view operation, const platform::OperationArgument& arg) override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void start() override;
    void onEnable() override { gate_.clear(); }
    void update() override;
    void onDisable() override { stopNodeTweens(); }

private:
    TweenTiming timing() const { return {Delay, Duration, Ease, Loop, IgnoreTimeScale}; }
    void run(const platform::Color& from, const platform::Color& to, platform::Event<>& started,
             platform::Event<>& completed);
    void apply(const platform::Color& color);

    platform::Graphic* graphic_ = nullptr;
    RunGate gate_;
};
