#pragma once

#include "platform/core/types.h"
#include "tween/TweenComponent.h"

// The per-axis tweens: one float tween per switched-on axis, each with its own timing, curve and
// events, each writing only its own component of the node's property. Play and reverse always
// start new runs; a reverse run raises the same events as a forward one.
class AxisTween : public TweenComponent {
public:
    bool AutoStart = false;
    platform::Vec3 From{0, 0, 0};
    platform::Vec3 To{0, 0, 0};
    bool IgnoreTimeScale = false;

    bool UseXAxis = true;
    float XDelay = 0;
    float XDuration = 0;
    EaseType XEase = EaseType::Linear;
    LoopType XLoop = LoopType::None;
    platform::Event<> OnStartXAxis;
    platform::Event<> OnCompletedXAxis;

    bool UseYAxis = true;
    float YDelay = 0;
    float YDuration = 0;
    EaseType YEase = EaseType::Linear;
    LoopType YLoop = LoopType::None;
    platform::Event<> OnStartYAxis;
    platform::Event<> OnCompletedYAxis;

    bool UseZAxis = true;
    float ZDelay = 0;
    float ZDuration = 0;
    EaseType ZEase = EaseType::Linear;
    LoopType ZLoop = LoopType::None;
    platform::Event<> OnStartZAxis;
    platform::Event<> OnCompletedZAxis;

    void PlayTween() { runAxes(From, To); }
    void ReverseTween() { runAxes(To, From); }

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    AxisTween() = default;
    AxisTween(const AxisTween&) = default;

    void update() override;
    void onDisable() override { stopNodeTweens(); }

    // Writes one component (0 x, 1 y, 2 z) of the property, keeping the other two.
    virtual void applyAxis(int axis, float value) = 0;

    RunGate gate_;

private:
    struct Axis {
        bool use;
        TweenTiming timing;
        platform::Event<>& started;
        platform::Event<>& completed;
    };
    Axis axis(int index);
    void runAxes(const platform::Vec3& from, const platform::Vec3& to);
};

// Moves its node's local position one axis at a time; every enable puts it back at `From` and
// re-arms the automatic start.
class PositionAxisTween : public platform::ComponentOf<PositionAxisTween, AxisTween> {
protected:
    void onEnable() override;
    void applyAxis(int axis, float value) override;
};

// Turns its node one Euler angle (degrees) at a time; the other two angles are read back from
// the current rotation. Every enable puts it back at `From` and re-arms the automatic start.
class RotationAxisTween : public platform::ComponentOf<RotationAxisTween, AxisTween> {
protected:
    void onEnable() override;
    void applyAxis(int axis, float value) override;
};

// Scales its node one axis at a time. It takes `From` once, before its first frame, and its
// automatic start happens once in its whole life, however often it is hidden and shown.
class ScaleAxisTween : public platform::ComponentOf<ScaleAxisTween, AxisTween> {
public:
    ScaleAxisTween() {
        From = {1, 1, 1};
        To = {1, 1, 1};
    }

protected:
    void start() override;
    void applyAxis(int axis, float value) override;
};
