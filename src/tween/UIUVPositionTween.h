#pragma once

#include "platform/core/types.h"
#include "tween/TrackTween.h"

namespace platform {
class RawImage;
}

// Scrolls the texture window of its node's raw image; the window keeps its size.
class UIUVPositionTween
    : public platform::ComponentOf<UIUVPositionTween, ValueTrackTween<platform::Vec2>> {
public:
    platform::Vec2 FromXY{0, 0};
    platform::Vec2 ToXY{0, 0};
    platform::Event<> OnStartReverse;
    platform::Event<> OnCompletedReverse;

    // `reset` runs even when the last run requested was forward.
    void PlayTween(bool reset) { playForward(reset); }
    void ReverseTween() { playReverse(false); }
    void ToggleTween() { toggle(); }
    // Disarms both gates and puts the window back at `FromXY`; running tweens go on.
    void ResetPositions() { rewind(); }
    bool IsPlaying() const { return isPlaying; }
    // Pause, resume and stop act on every tween of the node; stopping leaves the flags alone.
    void Pause() { pauseTrack(); }
    void Resume() { resumeTrack(); }
    void Stop() { stopNodeTweens(); }
    void SetFrom();
    void SetTo();

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void start() override;
    void onEnable() override { rewind(); }
    platform::Event<>& reverseStarted() override { return OnStartReverse; }
    platform::Event<>& reverseCompleted() override { return OnCompletedReverse; }
    platform::Vec2 from() const override { return FromXY; }
    platform::Vec2 to() const override { return ToXY; }
    void apply(const platform::Vec2& position) override;

private:
    platform::RawImage* image_ = nullptr;
};
