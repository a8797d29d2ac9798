#include "tween/UIScaleTween.h"

#include "platform/scene/node.h"

void UIScaleTween::SetAsReversed() {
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
    static const auto table = platform::OperationTable::of<UIScaleTween>(
        {{"PlayTween", &UIScaleTween::PlayTween},
         {"ReverseTween", &UIScaleTween::ReverseTween},
         {"ToggleTween", &UIScaleTween::ToggleTween},
         {"ResetPositions", &UIScaleTween::ResetPositions},
         {"SetAsReversed", &UIScaleTween::SetAsReversed},
         {"Pause", &UIScaleTween::Pause},
         {"Resume", &UIScaleTween::Resume},
         {"Stop", &UIScaleTween::Stop},
         {"SetFrom", &UIScaleTween::SetFrom},
         {"SetTo", &UIScaleTween::SetTo}});
    return table;
}
