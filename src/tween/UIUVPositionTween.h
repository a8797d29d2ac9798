/*
 * Declares a track whose blended value is the corner of a texture window. The base takes both
 * ends, the reverse events and the apply step through the overrides.
 */
#pragma once

#include "platform/core/types.h"
#include "tween/TrackTween.h"

namespace platform {
class RawImage;
}

// Scrolls the texture window of its node's raw image; the window keeps its size.
class UIUVPositionTween
    : public platform::ComponentOf<UIUVPositionTween,
                                   ResettableTrackControls<ValueTrackTween<platform::Vec2>>> {
public:
    // Both ends default to the same corner, so the window does not scroll until one of them is set
    // or captured.
    platform::Vec2 FromXY{0, 0};
    platform::Vec2 ToXY{0, 0};
    platform::Event<> OnStartReverse;
    platform::Event<> OnCompletedReverse;

    // Each copies the window's present corner into its end and leaves the end unchanged when there
    // is no image.
    void SetFrom();
    void SetTo();

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void start() override;
    platform::Event<>& reverseStarted() override { return OnStartReverse; }
    platform::Event<>& reverseCompleted() override { return OnCompletedReverse; }
    platform::Vec2 from() const override { return FromXY; }
    platform::Vec2 to() const override { return ToXY; }
    void apply(const platform::Vec2& position) override;

private:
    // Null until start() finds the raw image; the methods that use it check for that.
    platform::RawImage* image_ = nullptr;
};
