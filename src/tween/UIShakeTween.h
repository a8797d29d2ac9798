#pragma once

#include "platform/core/types.h"
#include "tween/TweenComponent.h"

// Shakes its node's position, rotation and scale, each track on its own.
class UIShakeTween : public platform::ComponentOf<UIShakeTween, TweenComponent> {
public:
    // One shake: the largest displacement per axis (units, degrees or scale units) and its
    // timing.
    struct ShakeTrack {
        bool isActive = false;
        platform::Vec3 Ammount{0, 0, 0};
        float Delay = 0;
        float Duration = 0;
        bool IgnoreTimeScale = false;
        platform::Event<> OnStart;
        platform::Event<> OnCompleted;
    };
    using positionTween = ShakeTrack;
    using rotationTween = ShakeTrack;
    using scaleTween = ShakeTrack;

    bool AutoStart = false;
    positionTween position;
    rotationTween rotation;
    scaleTween scale;

    // Starts the shakes of the active tracks beside any still running.
    void PlayTween();

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void onEnable() override { gate_.clear(); }
    void update() override;
    void onDisable() override { stopNodeTweens(); }

private:
    void shake(ShakeTrack& track, platform::ShakeKind kind);

    RunGate gate_;
};
