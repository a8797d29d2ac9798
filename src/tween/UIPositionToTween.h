#pragma once

#include "platform/core/types.h"
#include "tween/TrackTween.h"

// Moves the anchored position of its node from wherever it stands to `To`.
class UIPositionToTween : public platform::ComponentOf<UIPositionToTween, TrackTween> {
public:
    platform::Vec2 To{0, 0};
    EaseType Ease = EaseType::Linear;

    // Takes the current anchored position as the start, then runs to `To`; once played it runs
    // again only when forced or after the next enable.
    void PlayTween(bool force) { playForward(force); }
    void SetTo();

    const platform::OperationTable& operations() const override;

protected:
    // The start is not taken yet, so the node begins at (0, 0).
    void start() override;
    EaseType curve() const override { return Ease; }
    void runForward() override;

private:
    platform::Vec2 From{0, 0};
};
