#include "tween/UIPositionTween.h"

#include "platform/scene/node.h"

void UIPositionTween::PlaybackTween(bool force) {
    if (gate_.openReverse(force)) {
        runBetween(node().anchoredPosition, From, OnReverseStart, OnReverseCompleted);
    }
}

void UIPositionTween::Reset() {
    stopNodeTweens();
    rewind();
}

void UIPositionTween::SetFrom() {
    From = node().anchoredPosition;
}

void UIPositionTween::SetTo() {
    To = node().anchoredPosition;
}

void UIPositionTween::apply(const platform::Vec2& position) {
    node().anchoredPosition = position;
}

bool UIPositionTween::runOperation(std::string_view operation,
                                   const platform::OperationArgument& arg) {
    return runNamed(
        operation, arg,
        {
            {"PlayTween", [this](const auto& argument) { PlayTween(flagOf(argument)); }},
            {"ReverseTween", [this](const auto& argument) { ReverseTween(flagOf(argument)); }},
            {"ToggleTween", [this](const auto&) { ToggleTween(); }},
            {"PlaybackTween", [this](const auto& argument) { PlaybackTween(flagOf(argument)); }},
            {"Reset", [this](const auto&) { Reset(); }},
            {"SetFrom", [this](const auto&) { SetFrom(); }},
            {"SetTo", [this](const auto&) { SetTo(); }},
        });
}
