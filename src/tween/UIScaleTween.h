#pragma once

#include "platform/core/types.h"
#include "tween/TrackTween.h"

// Scales its node (local scale).
class UIScaleTween : public platform::ComponentOf<UIScaleTween, ValueTrackTween<platform::Vec3>> {
public:
    platform::Vec3 From{1, 1, 1};
    platform::Vec3 To{1, 1, 1};
    platform::Event<> OnStartReverse;
    platform::Event<> OnCompletedReverse;

    // `reset` runs even when the last run requested was forward.
    void PlayTween(bool reset) { playForward(reset); }
    void ReverseTween() { playReverse(false); }
    void ToggleTween() { toggle(); }
    // Disarms both gates and puts the scale back at `From`; running tweens go on.
    void ResetPositions() { rewind(); }
    // Acts as if a forward run had been played, so the next toggle reverses.
    void SetAsReversed();
    bool IsPlaying() const { return isPlaying; }
    // Pause, resume and stop act on every tween of the node; stopping leaves the flags alone.
    void Pause() { pauseTrack(); }
    void Resume() { resumeTrack(); }
    void Stop() { stopNodeTweens(); }
    void SetFrom();
    void SetTo();

    const platform::OperationTable& operations() const override;

protected:
    void start() override { apply(From); }
    void onEnable() override { rewind(); }
    platform::Event<>& reverseStarted() override { return OnStartReverse; }
    platform::Event<>& reverseCompleted() override { return OnCompletedReverse; }
    platform::Vec3 from() const override { return From; }
    platform::Vec3 to() const override { return To; }
    void apply(const platform::Vec3& scale) override;
};
