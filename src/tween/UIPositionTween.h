#pragma once

#include "platform/core/types.h"
#include "tween/TweenComponent.h"

// Moves the anchored position of its node's rectangle.
class UIPositionTween : public platform::ComponentOf<UIPositionTween, TweenComponent> {
public:
    bool AutoStart = false;
    platform::Vec2 From{0, 0};
    platform::Vec2 To{0, 0};
    float Delay = 0;
    float Duration = 0;
    EaseType Ease = EaseType::Linear;
    LoopType Loop = LoopType::None;
    bool IgnoreTimeScale = false;
    platform::Event<> OnStart;
    platform::Event<> OnCompleted;
    platform::Event<> OnReverseStart;
    platform::Event<> OnReverseCompleted;

    void PlayTween(bool force);
    void ReverseTween(bool force);
    void ToggleTween();
    // A reverse run from wherever the node stands now back to `From`.
    void PlaybackTween(bool force);
    // Stops the node's tweens, puts the node at `From` and disarms both gates.
    void Reset();
    void SetFrom();
    void SetTo();

    bool runOperation(std::string_view operation, const platform::OperationArgument& arg) override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void start() override { apply(From); }
    void onEnable() override { gate_.clear(); }
    void update() override;
    void onDisable() override { stopNodeTweens(); }

private:
    TweenTiming timing() const { return {Delay, Duration, Ease, Loop, IgnoreTimeScale}; }
    void run(platform::Vec2 from, platform::Vec2 to, platform::Event<>& started,
             platform::Event<>& completed);
    void apply(platform::Vec2 position);

    RunGate gate_;
};
