#pragma once

#include "platform/core/types.h"
#include "tween/TweenComponent.h"

// Carries its node from where it was created to another node (position and rotation, in world
// space) and back. The target is followed while it moves.
class UITransformToObjectTween
    : public platform::ComponentOf<UITransformToObjectTween, TweenComponent> {
public:
    bool AutoStart = false;
    platform::Node* Target = nullptr;
    float Delay = 0;
    float Duration = 0;
    EaseType Ease = EaseType::Linear;
    LoopType Loop = LoopType::None;
    bool IgnoreTimeScale = false;
    platform::Event<> OnStart;
    platform::Event<> OnCompleted;
    platform::Event<> OnReverseStart;
    platform::Event<> OnReverseCompleted;

    // Without a target nothing starts.
    void PlayTween();
    void ReverseTween();
    void ToggleTween();

    bool runOperation(std::string_view operation, const platform::OperationArgument& arg) override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void awake() override;
    void onEnable() override;
    void update() override;
    void onDisable() override { stopNodeTweens(); }

private:
    bool hasTarget() const;
    void run(float from, float to, platform::Event<>& started, platform::Event<>& completed);
    void blend(float factor);

    platform::Vec2 OriginalPosition{0, 0};
    platform::Quat OriginalRotation{1, 0, 0, 0};
    RunGate gate_;
};
