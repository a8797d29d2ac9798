/*
 * Supplies what the gated track base asks for through virtual hooks: the two colours to blend
 * between, the events of a reverse run, and the step that applies a blended colour. Timing and
 * gating are left to the base.
 */
#pragma once

#include "platform/core/types.h"
#include "tween/TrackTween.h"

namespace platform {
class Graphic;
}

// Blends the colour of its node's graphic (an image or a text label).
class UIColorTween
    : public platform::ComponentOf<UIColorTween,
                                   GatedTrackControls<ValueTrackTween<platform::Color>>> {
public:
    // Both ends default to zero in all channels, alpha included, so an end left unset is fully
    // transparent.
    platform::Color From{0, 0, 0, 0};
    platform::Color To{0, 0, 0, 0};
    platform::Event<> OnStartReverse;
    platform::Event<> OnCompletedReverse;

    void remapReferences(const platform::CloneMap& map) override;

protected:
    void start() override;
    platform::Event<>& reverseStarted() override { return OnStartReverse; }
    platform::Event<>& reverseCompleted() override { return OnCompletedReverse; }
    // Read on each call, so a changed From or To is seen the next time the base asks.
    platform::Color from() const override { return From; }
    platform::Color to() const override { return To; }
    void apply(const platform::Color& color) override;

private:
    platform::Graphic* graphic_ = nullptr;
};
