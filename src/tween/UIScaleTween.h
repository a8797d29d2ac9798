#pragma once

#include "platform/core/types.h"
#include "tween/TrackTween.h"

// Scales its node (local scale).
class UIScaleTween
    : public platform::ComponentOf<UIScaleTween,
                                   ResettableTrackControls<ValueTrackTween<platform::Vec3>>> {
public:
    platform::Vec3 From{1, 1, 1};
    platform::Vec3 To{1, 1, 1};
    platform::Event<> OnStartReverse;
    platform::Event<> OnCompletedReverse;

    // Acts as if a forward run had been played, so the next toggle reverses.
    void SetAsReversed();
    void SetFrom();
    void SetTo();

    const platform::OperationTable& operations() const override;

protected:
    void start() override { apply(From); }
    platform::Event<>& reverseStarted() override { return OnStartReverse; }
    platform::Event<>& reverseCompleted() override { return OnCompletedReverse; }
    platform::Vec3 from() const override { return From; }
    platform::Vec3 to() const override { return To; }
    void apply(const platform::Vec3& scale) override;
};
