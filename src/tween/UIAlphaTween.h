#pragma once

#include "tween/TrackTween.h"

namespace platform {
class CanvasGroup;
}

// Fades the opacity of its node's group (the node and all below it).
class UIAlphaTween : public platform::ComponentOf<UIAlphaTween, ValueTrackTween<float>> {
public:
    float From = 0;
    float To = 0;
    platform::Event<> OnReverseStart;
    platform::Event<> OnReverseCompleted;

    // Both always start a run, whatever ran before.
    void PlayTween() { runForward(); }
    void ReverseTween() { runReverse(); }
    // Stops every tween of the node and re-arms the automatic start.
    void Stop();
    void SetFrom();
    void SetTo();

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void start() override;
    void autoPlay() override { PlayTween(); }
    platform::Event<>& reverseStarted() override { return OnReverseStart; }
    platform::Event<>& reverseCompleted() override { return OnReverseCompleted; }
    float from() const override { return From; }
    float to() const override { return To; }
    void apply(const float& alpha) override;

private:
    platform::CanvasGroup* group_ = nullptr;
};
