#pragma once

#include "platform/core/types.h"
#include "tween/TweenComponent.h"

// Turns its node in world space through Euler angles in degrees; the angles themselves are
// blended, so 0 to 360 makes a full turn.
class UIRotationTween : public platform::ComponentOf<UIRotationTween, TweenComponent> {
public:
    bool AutoStart = false;
    platform::Vec3 From{0, 0, 0};
    platform::Vec3 To{0, 0, 0};
    float Delay = 0;
    float Duration = 0;
    EaseType Ease = EaseType::Linear;
    LoopType Loop = LoopType::None;
    bool IgnoreTimeScale = false;
    platform::Event<> OnStart;
    platform::Event<> OnCompleted;
    platform::Event<> OnStartReverse;
    platform::Event<> OnCompletedReverse;

    void PlayTween(bool force);
    void ReverseTween();
    void ToggleTween();
    // Stops every tween of the node; the gates stay as they are.
    void stop() { stopNodeTweens(); }
    void SetFrom();
    void SetTo();

    bool runOperation(std::string_view operation, const platform::OperationArgument& arg) override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void start() override { apply(From); }
    void update() override;
    // Hiding, not showing, disarms the gates.
    void onDisable() override;

private:
    TweenTiming timing() const { return {Delay, Duration, Ease, Loop, IgnoreTimeScale}; }
    void run(const platform::Vec3& from, const platform::Vec3& to, platform::Event<>& started,
             platform::Event<>& completed);
    void apply(const platform::Vec3& degrees);

    RunGate gate_;
};
