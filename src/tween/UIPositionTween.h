#pragma once

#include "platform/core/types.h"
#include "tween/TrackTween.h"

// Moves the anchored position of its node's rectangle.
class UIPositionTween
    : public platform::ComponentOf<UIPositionTween, ValueTrackTween<platform::Vec2>> {
public:
    platform::Vec2 From{0, 0};
    platform::Vec2 To{0, 0};
    platform::Event<> OnReverseStart;
    platform::Event<> OnReverseCompleted;

    void PlayTween(bool force) { playForward(force); }
    void ReverseTween(bool force) { playReverse(force); }
    void ToggleTween() { toggle(); }
    // A reverse run from wherever the node stands now back to `From`.
    void PlaybackTween(bool force);
    // Stops the node's tweens, puts the node at `From` and disarms both gates.
    void Reset();
    void SetFrom();
    void SetTo();

    const platform::OperationTable& operations() const override;

protected:
    void start() override { apply(From); }
    platform::Event<>& reverseStarted() override { return OnReverseStart; }
    platform::Event<>& reverseCompleted() override { return OnReverseCompleted; }
    platform::Vec2 from() const override { return From; }
    platform::Vec2 to() const override { return To; }
    void apply(const platform::Vec2& position) override;
};
