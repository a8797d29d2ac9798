/*
 * Writes the blended scale to the node's local scale and lets the present scale be captured as
 * either end of the track.
 */
#include "tween/UIScaleTween.h"

#include "platform/scene/node.h"

void UIScaleTween::SetAsReversed() {
    // Only the state flags change: the node keeps its scale, and no event is raised here.
    gate_.Played = true;
    isPlaying = true;
}

void UIScaleTween::SetFrom() {
    From = node().localScale;
}

void UIScaleTween::SetTo() {
    To = node().localScale;
}

void UIScaleTween::apply(const platform::Vec3& scale) {
    node().localScale = scale;
}

const platform::OperationTable& UIScaleTween::operations() const {
    // Extends the table of the base controls, so their operations stay available by name beside
    // these three.
    static const auto table = platform::OperationTable::of<UIScaleTween>(
        ResettableTrackControls::operations(), {{"SetAsReversed", &UIScaleTween::SetAsReversed},
                                                {"SetFrom", &UIScaleTween::SetFrom},
                                                {"SetTo", &UIScaleTween::SetTo}});
    return table;
}
