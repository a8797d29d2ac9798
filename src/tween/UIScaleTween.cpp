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

bool UIScaleTween::runOperation(std::string_view operation,
                                const platform::OperationArgument& arg) {
    return runNamed(
        operation, arg,
        {
            {"PlayTween", [this](const auto& argument) { PlayTween(flagOf(argument)); }},
            {"ReverseTween", [this](const auto&) { ReverseTween(); }},
            {"ToggleTween", [this](const auto&) { ToggleTween(); }},
            {"ResetPositions", [this](const auto&) { ResetPositions(); }},
            {"SetAsReversed", [this](const auto&) { SetAsReversed(); }},
            {"Pause", [this](const auto&) { Pause(); }},
            {"Resume", [this](const auto&) { Resume(); }},
            {"Stop", [this](const auto&) { Stop(); }},
            {"SetFrom", [this](const auto&) { SetFrom(); }},
            {"SetTo", [this](const auto&) { SetTo(); }},
        });
}
