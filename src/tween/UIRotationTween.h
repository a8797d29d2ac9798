#pragma once

#include "platform/core/types.h"
#include "tween/TrackTween.h"

// Turns its node in world space through Euler angles in degrees; the angles themselves are
// blended, so 0 to 360 makes a full turn.
class UIRotationTween
    : public platform::ComponentOf<UIRotationTween, ValueTrackTween<platform::Vec3>> {
public:
    platform::Vec3 From{0, 0, 0};
    platform::Vec3 To{0, 0, 0};
    platform::Event<> OnStartReverse;
    platform::Event<> OnCompletedReverse;

    void PlayTween(bool force) { playForward(force); }
    void ReverseTween() { playReverse(false); }
    void ToggleTween() { toggle(); }
    // Stops every tween of the node; the gates stay as they are.
    void stop() { stopNodeTweens(); }
    void SetFrom();
    void SetTo();

    const platform::OperationTable& operations() const override;

protected:
    void start() override { apply(From); }
    // Hiding, not showing, disarms the gates.
    void onEnable() override {}
    void onDisable() override;
    platform::Event<>& reverseStarted() override { return OnStartReverse; }
    platform::Event<>& reverseCompleted() override { return OnCompletedReverse; }
    platform::Vec3 from() const override { return From; }
    platform::Vec3 to() const override { return To; }
    void apply(const platform::Vec3& degrees) override;
};
